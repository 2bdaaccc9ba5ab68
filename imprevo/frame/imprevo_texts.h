#pragma once
// Imprevo's UI texts: Texte_Langue under program key "IMPREVO", in the
// language column that the last successful language load chose (gColLangue),
// each falling back on the caller's design caption; and the loading of the
// language list that the system panel shows (Charge_Langue).
//
// Build one ImprevoTexts per translation pass or printed document. The
// database is opened within each call. One UI thread.

#include "common/caption_texts.h"
#include "platform/result.h"

#include <QString>
#include <QStringList>

namespace imprevo {

class ImprevoTexts : public common::CaptionTexts {
public:
    static constexpr char kProgramme[] = "IMPREVO";
    // Form keys of the main window and of the weigh-in list pages.
    static constexpr char kFormePrincipale[] = "frmprincipale";
    static constexpr char kFormeTetePesee[] = "tetepesee";
    static constexpr char kFormeCadrePesee[] = "impcadrepesee";
    static constexpr char kFormePiedPesee[] = "imppiedpesee";

    // The language column of French; each further language takes the next.
    static constexpr int kColonneFrancais = 3;

    // `systemFolder`: a path of this system. `colonne`: gColLangue; a column
    // that names no listed language (0 before the first load) reads French.
    ImprevoTexts(const QString& systemFolder, int colonne);
};

// What Charge_Langue found: the entries of the language list and the one to
// select. On failure (database or table missing, more languages than the
// list holds, a stored index that names no entry) the system panel opens and
// the language column stays as it was; the names read so far are kept.
struct LanguageLoad {
    static constexpr int kMaxLanguages = 11;
    // gLangue of a panel closed with no language selected: valid, no selection.
    static constexpr int kAucuneLangue = 2;

    QStringList names;
    int selection = -1;  // position in names; -1 for none
    platform::Status status;
    // The failure is only that the stored index names no language (a first
    // start): the operator has a language to choose.
    bool choiceNeeded = false;
};

// The language list of the text table in `systemFolder` and the selection
// that the stored index `gLangue` (column number) gives.
LanguageLoad Charge_Langue(const QString& systemFolder, int gLangue);

}  // namespace imprevo
