#pragma once
// LicencePanel, the licence list of the entry tab ("Fichier des licenciés",
// DBGrid3 over Data7): read-only, its current row the licence base's current
// licence; the birth date shown next to the name. A row the operator picks
// becomes the base's current licence; a look-up that moves the base moves
// the list with it (follow).
//
// Owns the licence base while it is open (none: the list is empty and the
// licence features are off) and the list model over it. One UI thread;
// messages go through platform::Dialogs, over the window the panel is in.

#include <QGroupBox>

#include <memory>

class QModelIndex;
class QTableView;

namespace enrolda {

class EnroldaTexts;
class HeadingProxyModel;
class LicenceBase;
class LicenceListModel;

class LicencePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit LicencePanel(QWidget* parent = nullptr);
    ~LicencePanel() override;

    // The open base; null while none is open.
    LicenceBase* base() const { return base_.get(); }
    LicenceListModel* list() const { return data7_; }

    // Takes the base just opened and shows it at its current licence.
    void attach(std::unique_ptr<LicenceBase> base);
    // Closes the panel's connection to the base and the base itself.
    void release();
    // Moves the list to the base's current licence; a list that cannot be
    // read is told once, since the look-up runs at every letter typed.
    void follow();

    // The title and the column headings in the operator's language, the
    // columns as wide as their values.
    void translate(EnroldaTexts& texts);
    // The width the list needs to show its columns whole.
    int contentWidth() const;

private:
    void DBGrid3_RowChange(const QModelIndex& current);
    void report(const QString& text);

    QTableView* dbGrid3_ = nullptr;
    LicenceListModel* data7_ = nullptr;
    HeadingProxyModel* grid3Headings_ = nullptr;
    std::unique_ptr<LicenceBase> base_;
    // Set while the list is moved to the base's current row, so that the
    // move is not taken for the operator's.
    bool followingLicence_ = false;
    bool licenceListFailureShown_ = false;
};

}  // namespace enrolda
