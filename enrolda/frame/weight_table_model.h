#pragma once
// WeightTableModel: the weight classes of catpoids.dbf as the parameters
// window's weight grid shows and edits them, and as a script adds them.
//
// Rows by sex, age letter and the numeric value of the code ("2" before
// "10"), as read at the last refresh; a row added stays at the end until the
// next refresh. Columns: SEXE, AGE, PDS, POIDS, TEMPSMINUT, TEMPSSECON.
//
// Checks, each refusal saying why:
// - as typed: the sex is M or F, the age one letter, the code a number from
//   1 to 99, the minutes and seconds numbers from 0 to 99 (the readers take
//   no other, common/catpoids.h);
// - as stored: a class has its sex, age letter, label and duration; within a
//   sex and age letter the codes run from 1 to n without a gap, since the
//   code is the class's number in the category files and the draw files'
//   names. A new class whose code is left empty takes the next one. A change
//   or deletion that would leave a gap where the codes ran 1 to n is
//   refused, so only the last class of a sex and age letter is deleted; a
//   table that had a gap already can still be mended.
// Sex and age letter are stored in capitals.
//
// Owns its table and rows (see ReferenceTableModel). One UI thread.

#include "enrolda/frame/reference_table_model.h"

#include <optional>

namespace enrolda {

class WeightTableModel : public ReferenceTableModel {
    Q_OBJECT
public:
    enum Column { Sexe, Age, Pds, Poids, Minutes, Secondes, ColumnCount };

    // The table of `systemFolder` (any letter case), its rows read and the
    // new line on. Errors name the file: missing, malformed, a field it
    // lacks, unreadable.
    static platform::Result<std::unique_ptr<WeightTableModel>> open(const QString& systemFolder, TextLookup texts);

    // Adds the class `label` of sex `sexe` and age letter `age` after the
    // last class of that sex and age letter, with its fight duration.
    // Returns its code. Errors: ReferenceTableModel::addRow's.
    platform::Result<int> addClass(const QString& sexe, const QString& age, const QString& label,
                                   const QString& minutes, const QString& seconds);

    // Refuses a value its column does not take (lastError() says why).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    void prepareStore(int row, QStringList& values) override;
    platform::Status checkStore(int row, const QStringList& values) const override;
    platform::Status checkDelete(int row) const override;

private:
    friend class ReferenceTableModel;  // openModel
    WeightTableModel(platform::DbfTable table, QList<int> fields, TextLookup texts);

    // Why `column` does not take `typed`; nothing when it does (an empty
    // cell is taken while the row is typed).
    std::optional<QString> cellProblem(int column, const QString& typed) const;
    // The sex and age letter of a row's values, as compared.
    QString groupOf(const QStringList& values) const;
    // The codes of the stored rows of `group`, leaving out model row `skipped`.
    QList<int> codesOf(const QString& group, int skipped) const;
    // Refuses, naming the group, a change that leaves its codes `after`
    // where they ran 1 to n before.
    platform::Status checkCodes(const QString& group, QList<int> after) const;
};

}  // namespace enrolda
