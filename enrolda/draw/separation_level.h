#pragma once
// The separation levels offered when a draw starts: which kind of group the
// draw keeps apart (inter-region or country, league, département, club), and
// their text numbers in the UI-text table. At level "INT" only the first is
// offered. A plain value table; no state.

#include <QString>

#include <iterator>

namespace enrolda {

class SeparationLevel {
public:
    // Text numbers of form "FORM7": title, button, and the levels in order.
    static constexpr int kTexteTitre = 700;
    static constexpr int kTexteOk = 710;

    struct Level {
        int texte;            // text number
        const char* defaut;   // caption when the UI-text table cannot supply it
    };
    static constexpr Level kLevels[] = {
        {702, "Par inter-région (ou pays)"},
        {703, "Par ligue"},
        {704, "Par département"},
        {705, "Par club"},
    };
    static constexpr int kLevelCount = int(std::size(kLevels));

    // Levels offered at competition level `niveau` (gNiveau, case as stored).
    static int offered(const QString& niveau);

    // gNiveauSeparation of the item at 0-based `index`: "1" to "4".
    // Precondition: 0 <= index < kLevelCount.
    static QString code(int index);
};

}  // namespace enrolda
