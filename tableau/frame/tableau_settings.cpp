/*
 * Turns the text values of Tableau.ini into the typed fields of TableauSettings and answers
 * single-key questions about the file. Reader loads the file once in its constructor and serves
 * trimmed lookups in PARAM and FICHIER. Charge_Parametres runs each value through a regle function
 * or keeps it as text. uniteEcran, languageStored and languageNotAccepted each build a fresh
 * Reader, so each call sees the file as it is at that moment.
 */
#include "tableau/frame/tableau_settings.h"

#include "platform/folder_lookup.h"
#include "platform/profile_file.h"
#include "platform/vb_conversions.h"
#include "tableau/frame/access_code.h"

#include <cmath>

namespace tableau {

namespace f = ini_format;

namespace regle {

bool un(const QString& value)
{
    return value.trimmed() == QLatin1String("1");
}

bool pasZero(const QString& value)
{
    return value.trimmed() != QLatin1String("0");
}

bool pasN(const QString& value)
{
    // Only the first character after trimming counts: "No" and "NON" give false, while "non",
    // "Oui" and an empty text give true.
    return !value.trimmed().startsWith(QLatin1Char('N'));
}

unsigned couleur(const QString& value)
{
    // The comparison is case-sensitive: "rouge", "Red" and an empty value all give blue.
    return value.trimmed() == QLatin1String(f::kRouge) ? f::kCouleurRouge : f::kCouleurBleue;
}

bool sept(const QString& value)
{
    return value.trimmed() == QLatin1String("7");
}

}  // namespace regle

namespace {

// The parameters window lists its two design entries ("FR", "EN") until
// the language names are loaded.
constexpr int kEntreesDeConception = 2;

// Reads the file once for all its keys.
class Reader {
public:
    explicit Reader(const QString& path, const QByteArray& whenUnreadable = {})
        : contents_(platform::ProfileFile::Contents::read(path, whenUnreadable))
    {
    }

    QString text(const char* section, const char* key, const QString& defaultValue) const
    {
        // The result is trimmed whether it came from the file or from the default.
        return contents_.readString(QLatin1String(section), QLatin1String(key), defaultValue).trimmed();
    }
    QString param(const char* key, const char* defaultValue) const
    {
        return text(f::kParam, key, QLatin1String(defaultValue));
    }
    QString fichier(const char* key, const QString& defaultValue = {}) const
    {
        return text(f::kFichier, key, defaultValue);
    }

private:
    platform::ProfileFile::Contents contents_;
};

}  // namespace

int clampLanguage(const QString& stored, int count)
{
    // A value out of range gives 0: with count 5, "2.6" gives 3 and "7" gives 0.
    return platform::vb::ValInRange(stored, 0, count - 1, platform::vb::Fraction::Rounded).value_or(0);
}

void Charge_Parametres(TableauState& state)
{
    const Reader ini(state.location.iniPath, state.location.shipped);
    TableauSettings& s = state.settings;
    s.gDoubleRep = regle::un(ini.param(f::kDoubleRep, f::kUn));
    s.gSimpleRep = regle::un(ini.param(f::kSimpleRep, f::kUn));
    s.gMaster = regle::un(ini.param(f::kMaster, f::kUn));
    s.gGrandPrix = regle::un(ini.param(f::kGrandPrix, f::kUn));
    // This uses pasZero, not un: any value other than "0" ("oui", for instance) switches
    // systematic on.
    s.gSystematique = regle::pasZero(ini.param(f::kSystematique, f::kUn));
    s.gPenalite = regle::un(ini.param(f::kPenalite, f::kUn));
    s.gAfficheRepechage = regle::un(ini.param(f::kRepechage, f::kUn));
    s.gPosteChrono = ini.param(f::kRChrono, f::kPosteDefaut);
    s.gPosteCombat = ini.param(f::kRCombat, f::kPosteDefaut);
    s.gPosteAffichage = ini.param(f::kRaffiche, f::kPosteDefaut);
    s.gPoule = ini.param(f::kPoule, f::kZero);
    s.gTapis = ini.param(f::kTapis, f::kTapisDefaut);
    s.gDossierSysteme = ini.fichier(f::kSystem, state.location.defaultSystemFolder);

    // Before Charge_Langue has loaded any names the list is empty, so at least the two design
    // entries are accepted. Stored "1" stays 1, and stored "4" falls to 0 until Charge_Langue
    // clamps again against the real list.
    const int listees = std::max(kEntreesDeConception, int(state.langue.gListeLangues.size()));
    s.gLangue = clampLanguage(ini.param(f::kLangue, f::kLangueDefaut), listees);
    s.gLangueListe = s.gLangue;

    s.gMotDePasse = ini.param(f::kPassword, f::kNon);
    s.gCouleurFond = regle::couleur(ini.param(f::kCouleurFond, f::kRouge));
    s.gCouleurFond1 = regle::couleur(ini.param(f::kCouleurFond1, f::kRouge));
    s.gStatistique = regle::pasN(ini.param(f::kStatistique, f::kNon));
    s.gStatTechnique = regle::pasN(ini.param(f::kStatTechnique, f::kNon));
    // These copies are taken here, before anything can clear gStatistique or gStatTechnique for
    // the run.
    s.statisticsTicked = s.gStatistique;
    s.techniqueEntryTicked = s.gStatTechnique;
    s.gRafraichir = regle::pasN(ini.param(f::kRafraichir, f::kNon));
    state.bracket.gRafraichirFeuille = false;
    state.bracket.gRafraichirRep = false;

    s.gModeEquipe = regle::pasN(ini.param(f::kEquipe, f::kNon));
    s.gChrono = regle::pasN(ini.param(f::kChrono, f::kNon));
    s.gDossierStat = ini.fichier(f::kFichierStat);
    s.gDossierEquipe = ini.fichier(f::kFichierEquipe);
    s.gEqDivision7 = regle::un(ini.param(f::kEqDivision, f::kUn));
    s.gEqDivisionF7 = regle::sept(ini.param(f::kEqDivisionF, f::kEqDivisionFDefaut));
    s.gDossierEtats = ini.fichier(f::kFichierReport);
    s.gDossierDrapeaux = ini.fichier(f::kFichierFlags);
    s.codeAcces = ini.fichier(f::kCodeAcces, QString::fromLatin1(AccessCode::kCodeParDefaut));
}

double uniteEcran(const QString& iniPath)
{
    const double unite = platform::vb::Val(Reader(iniPath).param(f::kEcran, f::kEcranDefaut));
    // Val reads the leading number, so "500 twips" gives 500, while "abc", "-3" and "90000" (above
    // 45000) all give 450.
    return unite > 0 && unite <= f::kUniteEcranMax ? unite : f::kUniteEcranDefaut;
}

bool languageStored(const QString& iniPath)
{
    // Two defaults that no stored value can equal both.
    const Reader ini(iniPath);
    return ini.param(f::kLangue, "\x01") != QLatin1String("\x01") || ini.param(f::kLangue, "\x02") != QLatin1String("\x02");
}

std::optional<QString> languageNotAccepted(const QString& iniPath, int count)
{
    if (!languageStored(iniPath))
        return std::nullopt;
    // A second Reader opens the file again; its default is not used, since the key was just found.
    const QString stored = Reader(iniPath).param(f::kLangue, f::kLangueDefaut);
    // Val reads "EN" as 0: only a value that is a number names a language.
    bool number = false;
    stored.toDouble(&number);
    if (number && platform::vb::ValInRange(stored, 0, count - 1, platform::vb::Fraction::Rounded))
        return std::nullopt;
    return stored;
}

QString TableauSettings::systemFolderPath() const
{
    return platform::fromWindowsPath(platform::withTrailingSeparator(gDossierSysteme));
}

bool TableauSettings::poolSystem() const
{
    // This test is numeric, unlike regle::un, so "1.0" counts as the pool system as well as "1".
    return platform::vb::Val(gPoule) == 1;
}

}  // namespace tableau
