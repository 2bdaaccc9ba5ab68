/*
 * Reads Enrolda.ini into EnroldaSettings and the parameters window's ParameterControls, and writes
 * the window's keys back. A Reader loads the file once and answers each key from that copy,
 * trimming text and bounding numbers. ChargeInit runs Charge_Parametres first, then reads again
 * the keys both share, so its values are the ones kept. appliqueMaster rereads REPECHAGE, so the
 * repechage box shows the stored value while gRepechage follows the Master rule.
 * EnregistreParametres writes key by key and stops at the first failure.
 */
#include "enrolda/frame/enrolda_settings.h"

#include "common/texte_langue.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "platform/folder_lookup.h"
#include "platform/profile_file.h"
#include "platform/vb_conversions.h"

#include <cmath>
#include <limits>

namespace enrolda {

namespace {

namespace f = ini_format;
using platform::ProfileFile;

// Reads the file once for all its keys.
class Reader {
public:
    explicit Reader(const platform::SettingsLocation& location)
        : contents_(ProfileFile::Contents::read(location.iniPath, location.shipped))
    {
    }

    QString raw(const char* section, const char* key, const QString& defaultValue) const
    {
        return contents_.readString(QString::fromLatin1(section), QString::fromLatin1(key), defaultValue);
    }
    QString text(const char* section, const char* key, const QString& defaultValue) const
    {
        return raw(section, key, defaultValue).trimmed();
    }
    QString text(const char* section, const char* key, const char* defaultValue) const
    {
        return text(section, key, QString::fromLatin1(defaultValue));
    }
    // A count or choice of at most three digits; any other number reads as
    // the default (Val reads "9E9", which no int holds).
    int number(const char* section, const char* key, const char* defaultValue) const
    {
        constexpr int kPlusGrand = 999;
        // ValInRange yields no value for text outside 0 to 999. The default is then parsed the
        // same way, and 0 is used if even that fails. For MiniCbt, "1200" gives 5 and "12" gives
        // 12.
        const auto read = [](const QString& t) { return platform::vb::ValInRange(t, 0, kPlusGrand); };
        return read(text(section, key, defaultValue)).value_or(read(QString::fromLatin1(defaultValue)).value_or(0));
    }
    bool oui(const char* section, const char* key, const char* defaultValue) const
    {
        // The trimmed value is upper-cased before the comparison. So "oui " reads as true, and any
        // other word, "YES" included, reads as false.
        return text(section, key, defaultValue).toUpper() == QLatin1String(f::kOui);
    }

private:
    ProfileFile::Contents contents_;
};

// The readers both read these keys, in the same way.
void litClesCommunes(const Reader& ini, EnroldaSettings& s, ParameterControls& c)
{
    ini.raw(f::kParam, f::kPoule, QString::fromLatin1(f::kPouleDefaut));
    s.gModePoule = false;
    c.pouleTicked = false;
    s.gRepechage = ini.oui(f::kParam, f::kRepechage, f::kRepechageDefaut);
    // This box value is provisional: appliqueMaster sets it again in ChargeInit.
    c.repechageTicked = s.gRepechage;
    s.gMiniCbt = ini.number(f::kParam, f::kMiniCbt, f::kMiniCbtDefaut);
    s.gInfos = ini.oui(f::kParam, f::kInfos, f::kInfosDefaut);
}

void litPesee(const Reader& ini, EnroldaSettings& s)
{
    s.gControlePesee = ini.text(f::kControle, f::kPesee, f::kPeseeDefaut);
    s.gLieuPesee = ini.text(f::kIPesee, f::kLieu, "");
    s.gHeureNonOfficielle = ini.text(f::kIPesee, f::kHeureNonOfficielle, "");
    s.gHeureOfficielle = ini.text(f::kIPesee, f::kHeureOfficielle, "");
}

}  // namespace

QString EnroldaSettings::systemFolderPath() const
{
    return systemFolderPathOf(gDossierSysteme);
}

QString EnroldaSettings::systemFolderPathOf(const QString& setting)
{
    // As Charge_Parametres reads the key: trimmed, then given its separator.
    return platform::fromWindowsPath(platform::withTrailingSeparator(setting.trimmed()));
}

platform::Status Charge_Parametres(const platform::SettingsLocation& location, EnroldaSettings& s,
                                   ParameterControls& c)
{
    const Reader ini(location);
    platform::Status failure;

    s.gDossierSysteme = ini.text(f::kFichier, f::kSystem, location.defaultSystemFolder);
    c.systemBox = s.gDossierSysteme;
    s.gDossierBase = ini.text(f::kFichier, f::kBase, location.defaultBaseFolder);
    c.baseBox = s.gDossierBase;
    // The separator is appended only after the box is filled. The box, and so a save, keeps the
    // folder as typed.
    s.gDossierSysteme = platform::withTrailingSeparator(s.gDossierSysteme);

    // This step needs gDossierSysteme already read: the language list comes from the text database
    // in the system folder.
    const common::Texte_Langue textes(common::kTextesEnrolda, s.systemFolderPath());
    if (auto langues = textes.languages())
        c.languages = langues.value();
    else
        failure = langues.error();

    // Not trimmed: Val skips the blank that the parameters window writes.
    const QString texteLangue = ini.raw(f::kParam, f::kLangue, QString::fromLatin1(f::kLangueDefautParametres));
    // Negative or unreadable text gives no value, and the language then falls to 0, the first one.
    int index = platform::vb::ValInRange(texteLangue, 0, std::numeric_limits<int>::max(), platform::vb::Fraction::Rounded)
                    .value_or(0);
    if (!c.languages.isEmpty()) {
        // With three languages, a stored 5 selects language 0.
        if (index < 0 || index >= c.languages.size())
            index = 0;
        c.languageIndex = index;
        // For example, language position 1 uses text column 4.
        s.gColLangue = index + f::kPremiereColonneTexte;
    } else {
        // No list to choose from: the stored language stays what a save
        // writes back, until the text database can be read again.
        c.languageIndex = index;
    }
    s.gLangue = index;
    // Only position 0 is FRA; every other position is GBR, whichever language it is.
    s.gNomLangue = index == 0 ? QStringLiteral("FRA") : QStringLiteral("GBR");

    litClesCommunes(ini, s, c);
    s.gNiveau = ini.text(f::kParam, f::kNiveau, f::kNiveauDefaut);
    // The match is case-sensitive: "nat" selects index 1, international.
    c.levelIndex = s.gNiveau == QLatin1String(f::kNational) ? 0 : 1;
    // The name is upper-cased because EditionPictures::forImage compares it exactly.
    s.gImage = ini.text(f::kFichier, f::kImage, f::kImageDefaut).toUpper();
    s.gDossierReport = ini.text(f::kFichier, f::kReport, location.defaultReportFolder);
    c.reportBox = s.gDossierReport;
    litPesee(ini, s);
    s.ageCaption = ini.text(f::kCategorie, f::kAge, f::kAgeDefaut);
    return failure;
}

platform::Status ChargeInit(const platform::SettingsLocation& location, EnroldaSettings& s, ParameterControls& c)
{
    const Reader ini(location);
    // DOUBLE is read before Charge_Parametres, but it reaches the control only after that call.
    s.gDoubleRepechage = ini.oui(f::kParam, f::kDouble, f::kDoubleDefaut);
    // The parameters window loads here, and its load reads its own keys first.
    platform::Status failure = Charge_Parametres(location, s, c);
    c.doubleSelected = s.gDoubleRepechage;

    // These keys are read again here, so appliqueMaster must come after this call. litClesCommunes
    // sets gRepechage from REPECHAGE alone, without the Master rule.
    litClesCommunes(ini, s, c);
    appliqueMaster(location, ini.oui(f::kParam, f::kMaster, f::kMasterDefaut), s, c);
    c.miniCbtText = platform::vb::Str(s.gMiniCbt).trimmed();

    const QString langue = ini.text(f::kParam, f::kLangue, f::kLangueDefautRapports);
    // "FR", an empty value or any text that Val reads as 0 gives French (0). Stored " 1" gives
    // English (10000). This overwrites the language position that Charge_Parametres stored in
    // gLangue.
    s.gLangue = (langue == QLatin1String(f::kLangueDefautRapports) || platform::vb::Val(langue) == 0)
                    ? f::kRapportsFrancais
                    : f::kRapportsAnglais;
    s.gNiveau = ini.text(f::kParam, f::kNiveau, f::kNiveauDefaut);
    s.gDossierBase = ini.text(f::kFichier, f::kBase, location.defaultBaseFolder);
    s.gImage = ini.text(f::kFichier, f::kImage, f::kImageDefaut).toUpper();
    // Read again without the separator Charge_Parametres appended; systemFolderPath adds it back
    // when the path is used.
    s.gDossierSysteme = ini.text(f::kFichier, f::kSystem, location.defaultSystemFolder);
    s.gDossierReport = ini.text(f::kFichier, f::kReport, location.defaultReportFolder);
    litPesee(ini, s);
    s.gEqDivision = ini.number(f::kFichier, f::kEqDivision, f::kEqDivisionDefaut);
    s.gEqDivisionF = ini.number(f::kFichier, f::kEqDivisionF, f::kEqDivisionFDefaut);
    s.ageCaption = ini.text(f::kCategorie, f::kAge, f::kAgeDefaut);
    s.gDestinataireMail = ini.text(f::kMail, f::kDestinataire, "");
    return failure;
}

void appliqueMaster(const platform::SettingsLocation& location, bool masterTicked, EnroldaSettings& s,
                    ParameterControls& c)
{
    c.masterTicked = masterTicked;
    s.gMaster = masterTicked;
    // The box keeps what the operator ticked: the Master box is never shown,
    // so a box cleared by it would be saved as REPECHAGE=NON by a window
    // opened and closed without a change.
    c.repechageTicked = Reader(location).oui(f::kParam, f::kRepechage, f::kRepechageDefaut);
    // Example: Master ticked with REPECHAGE=OUI leaves the box ticked but gRepechage false.
    s.gRepechage = !masterTicked && c.repechageTicked;
}

bool languageStored(const platform::SettingsLocation& location)
{
    // Two defaults that no stored value can equal both.
    const Reader ini(location);
    return ini.raw(f::kParam, f::kLangue, QStringLiteral("\x01")) != QLatin1String("\x01")
           || ini.raw(f::kParam, f::kLangue, QStringLiteral("\x02")) != QLatin1String("\x02");
}

platform::Status EnregistreParametres(const QString& iniPath, const ParameterControls& c)
{
    const QString oui = QString::fromLatin1(f::kOui);
    const QString non = QString::fromLatin1(f::kNon);
    const QString poule = c.pouleTicked ? oui : non;
    struct Cle {
        const char* section;
        const char* key;
        QString value;
    };
    const Cle cles[] = {
        {f::kParam, f::kLangue, platform::vb::Str(c.languageIndex)},
        {f::kParam, f::kNiveau,
         QString::fromLatin1(c.levelIndex == 0 ? f::kNational : f::kInternational)},
        {f::kParam, f::kPouleEcrit, poule},
        {f::kParam, f::kRepechage, c.repechageTicked ? oui : non},
        {f::kParam, f::kPouleEcrit, poule},
        {f::kParam, f::kDouble, c.doubleSelected ? oui : non},
        {f::kParam, f::kMaster, c.masterTicked ? oui : non},
        {f::kParam, f::kMiniCbtEcrit, c.miniCbtText},
        {f::kFichier, f::kSystemEcrit, c.systemBox},
        {f::kFichier, f::kReportEcrit, c.reportBox},
        {f::kFichier, f::kBaseEcrit, c.baseBox},
    };
    for (const Cle& cle : cles) {
        platform::Status ecrit = ProfileFile::writeString(iniPath, QString::fromLatin1(cle.section),
                                                          QString::fromLatin1(cle.key), cle.value);
        if (!ecrit)
            return ecrit;
    }
    return {};
}

}  // namespace enrolda
