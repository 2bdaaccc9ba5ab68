#pragma once
// EntryGridModel: the entry grid's model over the open category file, one row
// per competitor, the 18 columns of entry_grid_columns.h.
//
// An edit typed into a cell (setData with Qt::EditRole) is checked, then the
// row defaults and the column's rule normalise the row, all in the pending
// row; the file receives the row when it is committed, with the row defaults
// applied once more. A typed value never corrupts the row: a text the file
// cannot hold, a weight label that is no weight class of the category's
// table, a date in no form of the date rule or a licence number longer than its
// field is refused (editRefused says why) and the cell keeps its value;
// names, clubs and codes are cut to their column's width; a presence mark
// other than Q, R, H or B (either case) is refused with the marks it takes;
// under the weigh-in control a placing, seed or presence typed is told and
// the stored value stays. A weight label typed takes its class's code into
// PDS with it; a weight code typed is the class the row takes (its label
// with it), whatever the weight list shows, and a code the category lacks is
// refused with the codes it has; the presence, seed and placing that a new
// code resets are told (marksReset), while the code the row holds already
// changes nothing. A weight code or label emptied on a row that has a class
// is refused: the row keeps it (only a row without one takes the weight
// list's). A weight label typed is the row's own class when it carries that
// label, else the one class of that label; a label several classes share (an
// age group's team classes) is refused with their codes, for the code to be
// typed in pds. A birth date refused says whether the row keeps a date or is
// stored without one. Program writes (fills, shortcuts) go through setField.
//
// A stored row may be deleted unless the draw of its weight class holds its
// competitor (the draw check says so, by his name and club as the draw
// writes them): he is then to be marked absent instead (deletionRefused).
// For the same reason he never leaves a drawn class that holds him,
// whichever way another class is given to him (a code or a label typed, the
// weight change, Ctrl+digit): moveRefused says why and what to do. One the
// draw does not hold (registered or moved there after the draw, absent when
// it was drawn, a namesake of another club) moves and goes as any other.
// Where the class holds more competitors of his name and club than its draw
// does, the draw cannot tell which of them it holds: deleting or moving one
// of them is asked first (deletionDoubt, and the question for a move),
// saying that the draw may hold him.
//
// A club typed in the Club column brings its codes (Dép., Ligue, IR), as the
// club lookup finds them, and is stored as the lookup spells it (the club
// table's or the licence base's name); a code the row holds that came from
// the club it had before, or an empty one, takes the new club's (empty when
// the lookup knows the new club not); a code typed by hand stays.
//
// The birth date is shown as DD/MM/YYYY and typed in any form of the
// registration's date rule (birth_date.h), the licence import's; rowValues()
// holds it as the file does (YYYYMMDD).
//
// Every search and sort compares texts here, without regard to letter case,
// as the database engine compared them; no value is ever put into a query.
//
// Owns its table and the rows read (see DbfTableModel), the weight classes of
// the category and the context (sex, age code, weigh-in control). One UI
// thread.

#include "common/catpoids.h"
#include "common/club_table.h"
#include "enrolda/frame/storable_text.h"
#include "enrolda/registration/entry_grid_columns.h"
#include "platform/dbf_table_model.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace enrolda {

class EntryGridModel : public platform::DbfTableModel {
    Q_OBJECT
public:
    // What the row defaults and the rules read of the open category.
    struct Context {
        QString gSexe;          // "M" or "F"
        QString gCodeAge;       // three-letter age code
        QString controlePesee;  // the weigh-in control setting, trimmed; "0" for none
    };

    // The status-bar counters of one row and column, of the category file
    // as stored on disk; nothing where a count does not apply (no current
    // column) or the file cannot be read.
    struct Counters {
        std::optional<int> parPoids;     // stored rows of the row's weight class
        std::optional<int> parIr;        // stored rows of the row's IR code
        std::optional<int> parGroupe;    // distinct values of the column's field
        std::optional<int> total;        // stored rows
    };

    // Precondition: `table` is a category file (the fields of
    // common/fichier_categorie.h). Call refresh() to load the rows.
    explicit EntryGridModel(platform::DbfTable table, QObject* parent = nullptr);

    // The lookup of the grid's texts (program "SAISIE", form "SAISIE"):
    // number and French default give the text in the operator's language.
    // Without one, the French default.
    // A text the file cannot hold is refused as whyUnstorable says
    // (storable_text.h).
    using TextLookup = enrolda::TextLookup;
    void setTextLookup(TextLookup texts) { texts_ = std::move(texts); }

    void setContext(const Context& context) { context_ = context; }
    const Context& context() const { return context_; }
    // "1" allows the selection mark "C"; anything but "0" locks Pl., TS, OK.
    bool weighInControl() const { return context_.controlePesee != QLatin1String("0"); }

    // The weight list's rows and the code of its selected row (0: none). By
    // code: an age group's team classes share their label.
    void setWeightClasses(QList<common::Catpoids::WeightClass> classes) { weights_ = std::move(classes); }
    const QList<common::Catpoids::WeightClass>& weightClasses() const { return weights_; }
    // The new line typed into and not stored took its class from the list:
    // it follows the class chosen there now (none: no class).
    void setSelectedWeight(int code);
    int selectedWeight() const { return selectedWeight_; }
    // The class selected in the weight list; null when none is.
    const common::Catpoids::WeightClass* selectedClass() const;

    // How many competitors of the draw of the class of code `code` are
    // written as the one named `nom` of club `club`: 0 when none is (or the
    // class is not drawn); nothing when the draw cannot be read, which may
    // hold anybody. Without one, no draw holds anybody.
    using DrawnCheck = std::function<std::optional<int>(int code, const QString& nom, const QString& club)>;
    void setDrawnCheck(DrawnCheck drawn) { drawn_ = std::move(drawn); }
    // Asks the operator a Yes/No question; true for Yes. Without one, what
    // needs asking is not done.
    using Question = std::function<bool(const QString& question)>;
    void setQuestion(Question ask) { ask_ = std::move(ask); }
    // Why stored row `row` cannot be deleted (its class's draw holds him),
    // naming the competitor and what to do instead; nothing when it can.
    std::optional<QString> deletionRefused(int row) const;
    // The question to ask before deleting stored row `row` when his class's
    // draw may hold him (it holds fewer of his name and club than the class
    // does); nothing when there is no such doubt.
    std::optional<QString> deletionDoubt(int row) const;
    // The competitor of `row` as a question or a refusal names him: name,
    // club and weight class as stored.
    QString competitorOf(int row) const;
    // Why the competitor of `row` may not go to the class of code `code`: the
    // draw of his class as stored holds him and `code` is another one.
    // Nothing when he may (a row not stored yet, a draw without him, the
    // class he has).
    std::optional<QString> moveRefused(int row, int code) const;

    // The codes of the club named `name` (Dép., Ligue, IR in the Club's
    // fields), as the club list or the licence base holds them; nothing for a
    // club neither knows. Without one, no club is known.
    using ClubLookup = std::function<std::optional<common::ClubTable::Club>(const QString& name)>;
    void setClubLookup(ClubLookup clubs) { clubs_ = std::move(clubs); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // An operator's edit: checks, row defaults, then the column's rule.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The view's own store of a row it leaves writes nothing: the entry grid
    // decides when its row is stored, and stores it (EditedRowRule).
    bool submit() override { return true; }

    // The text of a cell as the grid shows it.
    QString cell(int row, int column) const;
    // A program write of one field (file form: dates as YYYYMMDD), into the
    // pending row. False when the file cannot hold it (lastError()).
    bool setField(int row, common::Fichier_Categorie::Champ champ, const QString& value);

    // The rules of the edited column after its edit (AfterColUpdate): row
    // defaults, then the rule. `kept` is the stored value of the field
    // before the edit. Enter runs it for column Select.
    void afterColUpdate(int row, int column, const QString& kept);
    // The value the file holds for the row's field (a new row: its default).
    QString storedField(int row, common::Fichier_Categorie::Champ champ) const;

    // Change_Poids: the selected weight into PDS and NPOIDS of `row`, written
    // at once; PI, PN and XTYPE stay. Invalid when no weight is selected.
    platform::Status Change_Poids(int row);
    // Ctrl+digit: the weight class of code `code` into PDS and NPOIDS of
    // `row`, written at once. Invalid when the list has no such code.
    platform::Status setWeightByCode(int row, int code);
    // Club copy into the row's cells (Club 15, Dép. 2, Ligue 10, IR 3).
    bool copyClub(int row, const common::ClubTable::Club& club);

    // Header click: the order of the clicked column's field and its suffix
    // fields, every row shown again (ends the sort command's filter).
    // Commits the pending row, then reads the file again.
    platform::Status sortByColumn(int column);
    // The sort command ("Trier"): only the rows whose field of `column`
    // equals that field of `row`, in the order of PDS, XTYPE and PI as text.
    // Values are compared as the database engine compared text: trailing
    // blanks do not count, nor does letter case (so a filter never hides a
    // row the operator typed in another case); an empty cell keeps the rows
    // whose field is empty. Commits the pending row first, then reads the
    // file again. Lasts until a header click or name search (sortByColumn),
    // or until the category is opened again (a new model; the file read
    // again keeps it, see ordering()). Invalid when `row` or `column` is out
    // of range: the rows stay as they were.
    platform::Status filterByCell(int row, int column);
    // The order and the filter that a header click, the name search or the
    // sort command set, so that a model of the category read anew (its file
    // replaced on disk) shows the rows as this one does.
    struct Ordering {
        int sortColumn = -1;   // the header click's column; -1: file order
        int filterField = -1;  // the sort command's field; -1: every row
        QString filterValue;   // the value its rows hold in that field
    };
    const Ordering& ordering() const { return ordering_; }
    // Sets `ordering` from the next refresh() on.
    void setOrdering(const Ordering& ordering);
    // Name search, step 1: name order only.
    platform::Status sortByName() { return sortByColumn(entry_grid::Nom); }
    // The first row, in the grid's order, whose name is at or after `text`;
    // rows without a name are passed over. -1 when none.
    int findNameAtOrAfter(const QString& text) const;

    // Counters of the rows whose XTYPE is not "R" in the category file as
    // stored on disk now, rows another PC added since the grid read it and
    // the rows left out by the sort command included; the row's weight class
    // and code are those the grid holds for it. `column` -1 gives only the
    // first two.
    Counters counters(int row, int column) const;

    // The row that holds the competitor whose stored values were `kept` at
    // record `record` before the rows were read again: that record while it
    // holds him (the same name and licence number), else the first row that
    // does, wherever the file now keeps him (a copy put in its place may
    // number its records otherwise); -1 when no row does.
    int rowOfCompetitor(const QStringList& kept, int record) const;

    // Row defaults on one row's values (file form, one per field).
    void applyRowDefaults(QStringList& values) const;

    // The date cell in file form from any form of the date rule; nothing
    // when it is not such a date. Empty gives empty.
    static std::optional<QString> dateFromCell(const QString& text);

Q_SIGNALS:
    // An operator's edit was refused; `message` names the column and value.
    void editRefused(const QString& message);
    // The order or the filter changed (setOrdering).
    void orderingChanged();
    // A weight code typed reset the competitor's presence, seed or placing;
    // `message` names him, his new class and what was reset.
    void marksReset(const QString& message);

protected:
    void prepareStore(int row, QStringList& values) override;
    platform::Status checkDelete(int row) const override;

private:
    QString text(int number, const QString& design) const { return texts_ ? texts_(number, design) : design; }
    // The heading of `column` as the grid shows it.
    QString heading(int column) const;

    // The class whose code is `text` (digits only); null when none is.
    const common::Catpoids::WeightClass* weightByCode(const QString& text) const;
    // The class of stored row `row` as the file holds it (code, label), when
    // its draw holds him (surely) or may hold him (not surely: it holds
    // fewer competitors of his name and club than the class does); nothing
    // for a row not stored or a draw without him.
    struct DrawnClass {
        int code = 0;
        QString label;
        bool surely = true;
    };
    std::optional<DrawnClass> drawnClassOf(int row) const;
    // The stored rows of class `code` of that name and club, in the file.
    int namesakesOf(int code, const QString& nom, const QString& club) const;
    // Whether the competitor of `row` may go to class `code`: Invalid with
    // the refusal when the draw of his class holds him, Cancelled when it
    // may and the operator says No (or cannot be asked).
    platform::Status checkMove(int row, int code);
    // The classes that carry `label` (letter case aside), in code order.
    QList<const common::Catpoids::WeightClass*> weightsOfLabel(const QString& label) const;
    // The class a label typed in row `row` names: the row's own class when it
    // carries that label, else the one class that does; null when none or
    // several carry it.
    const common::Catpoids::WeightClass* weightOfLabel(int row, const QString& label) const;
    // The club step of the Club column: the codes of the club typed, in
    // place of those of `before`, the club the row held (see above).
    void takeClubCodes(int row, const QString& before);
    // The pds rule: the class typed (or, with nothing typed, the selected
    // one) and the marks reset, told when one changed.
    void takeWeightCode(int row, const QString& kept);
    bool refuse(const QString& message);
    // Whether the row holds a weight class, by its code or its label.
    bool hasWeightClass(int row) const;
    // An emptied weight code or label: refused, the row keeps its class.
    bool refuseEmptiedWeight(int row, int column);
    // The weigh-in control's rule for Pl., TS and OK: the stored value back,
    // told when the operator typed another.
    void keepUnderWeighInControl(int row, int column, const QString& kept);
    platform::Status writeWeight(int row, const common::Catpoids::WeightClass& weight);

    Context context_;
    Ordering ordering_;
    TextLookup texts_;
    QList<common::Catpoids::WeightClass> weights_;
    int selectedWeight_ = 0;
    DrawnCheck drawn_;
    Question ask_;
    ClubLookup clubs_;
};

}  // namespace enrolda
