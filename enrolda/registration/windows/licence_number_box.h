#pragma once
// LicenceNumberBox: the licence-number box Text4 of the entry tab, its label
// Label4 and, for the tab to lay out apart from them, the list of the numbers
// it could not register (Text4Refused, in a frame of its own).
//
// On Enter the competitor whose licence number was typed is taken from the
// licence base into the open category file (LicenceNumberEntry) and the grid
// shows him. Whatever becomes of the number, the box is emptied for the next
// one and no message box opens: a number refused (already in the file, not in
// the licence base, of the other sex, a file that cannot be read or
// written, or a name typed into the grid's new line that waits there to be
// entered) is added to the list with its reason and a beep, and a number
// registered with letters the category file cannot hold is added with what
// they became. A licence scanner sends the next number without waiting; its
// keys always reach the box, and every number scanned is either in the file
// or in the list, which stays in view. The list is the open category's: each
// category shows its own lines again when it is opened again.
//
// Owns its widgets (children of `host`). The state, the licence panel, the
// grid and the weight list are the host's and must outlive the box. One UI
// thread.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace enrolda {

class EnroldaTexts;
class EntryGrid;
class LicencePanel;
class WeightClassModel;
struct EnroldaState;

class LicenceNumberBox : public QObject {
    Q_OBJECT
public:
    LicenceNumberBox(EnroldaState& state, LicencePanel& licences, EntryGrid& grid, QAbstractItemView& weightList,
                     WeightClassModel& weights, QWidget* host);

    QLabel* label() const { return label4_; }
    QLineEdit* box() const { return text4_; }
    // The frame of the refused numbers' list.
    QGroupBox* refusedFrame() const { return refusedFrame_; }
    QListWidget* refused() const { return refused_; }

    // The label and the box usable only while a licence base is open.
    void setBaseOpen(bool open);
    void translate(EnroldaTexts& texts);

    // Enter in the box (Text4_KeyPress with character 13).
    void Text4_Enter();

    // The list of the category file at `path` (one UI text per line kept
    // for each category opened in this session).
    void showCategory(const QString& path);
    // A holder named in the entry grid whom the file holds already, refused
    // as his licence number `number` typed in the box is.
    void tellAlreadyInFile(const QString& number, const QString& nom);

Q_SIGNALS:
    // A competitor was registered from the number typed.
    void licenceTaken();

private:
    // Adds `line` to the list and shows it; a refusal also beeps.
    void list(const QString& line, bool refusal);
    QString text(int number, const QString& design) const;
    // The grid reads the file again and stands on the competitor of `key`;
    // false (with why) when the file cannot be read.
    bool showAdded(const QString& key, QString* why);

    EnroldaState& state_;
    LicencePanel& licences_;
    EntryGrid& grid_;
    QAbstractItemView& weightList_;
    WeightClassModel& weights_;

    QLabel* label4_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QGroupBox* refusedFrame_ = nullptr;
    QListWidget* refused_ = nullptr;
    // The category whose lines the list shows, and the lines of the others.
    QString category_;
    QHash<QString, QStringList> otherCategories_;
};

}  // namespace enrolda
