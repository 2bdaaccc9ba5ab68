/*
 * Reads and writes ImprevoSettings in the settings store, each field under a section and key named
 * in the format header. Day and mat keys are a prefix followed by an index. Loading never fails: a
 * missing text stays empty, and the language, colour and play-off values are parsed from text.
 * Saving writes every key, including two fixed driver entries, and then syncs the store.
 * settingsFileAtStart finds the per-user file and sets it aside if it is too large, before
 * anything reads it.
 */
#include "imprevo/frame/imprevo_settings.h"

#include "imprevo/frame/imprevo_settings_format.h"
#include "imprevo/frame/imprevo_texts.h"
#include "platform/vb_conversions.h"


namespace imprevo {

namespace f = settings_format;

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// Day keys are 1-based: n runs 1 to 8, giving "c1" to "c8".
QString cleJour(int n)
{
    return latin(f::kPrefixeJour) + QString::number(n);
}

// Mat keys are 0-based: i runs 0 to 31, giving "T0" to "T31".
QString cleTapis(int i)
{
    return latin(f::kPrefixeTapis) + QString::number(i);
}

// The colour box takes a whole number, blanks ignored; any other text, and a
// number that names no state, leaves it unticked.
CheckState etatCouleur(const QString& value)
{
    QString digits = value;
    // Every space is removed, inner ones too, so "1 2" reads as 12 and leaves the box unticked.
    digits.remove(QLatin1Char(' '));
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (!ok)
        return CheckState::Unchecked;
    switch (n) {
    case 1: return CheckState::Checked;
    case 2: return CheckState::Greyed;
    default: return CheckState::Unchecked;
    }
}

}  // namespace

ImprevoSettings Charge_Parametres(const platform::SettingsStore& store)
{
    ImprevoSettings s;
    auto value = [&store](const char* section, const QString& key) { return store.value(latin(section), key); };
    // Both days share the key names but not the section. Sunday's "c3" lands in jours[8 + 3 - 1] =
    // jours[10].
    for (int n = 1; n <= ImprevoSettings::kCasesJour; ++n) {
        s.jours[n - 1] = value(f::kSamedi, cleJour(n));
        s.jours[ImprevoSettings::kCasesJour + n - 1] = value(f::kDimanche, cleJour(n));
    }
    s.officieuse = value(f::kPesee, latin(f::kOfficieuse));
    s.officielle = value(f::kPesee, latin(f::kOfficielle));
    s.titre = value(f::kTitre, latin(f::kNom));
    s.lieu = value(f::kTitre, latin(f::kLieu));
    s.systeme = value(f::kFichier, latin(f::kSystem));
    // A column past the last the list can hold reads as never stored.
    constexpr int kDerniereColonne = ImprevoTexts::kColonneFrancais + LanguageLoad::kMaxLanguages - 1;
    s.langue = platform::vb::ValInRange(value(f::kFichier, latin(f::kLangue)), 0, kDerniereColonne).value_or(0);
    for (int i = 0; i < ImprevoSettings::kCasesTapis; ++i)
        s.tapis[i] = value(f::kTapis, cleTapis(i));
    s.couleur = etatCouleur(value(f::kJudogi, latin(f::kCouleur)));
    // Only a value reading as 1 sets the play-off system; an empty or other value leaves it off.
    s.masters = platform::vb::Val(value(f::kResultats, latin(f::kMasters))) == 1;
    return s;
}

platform::Status Sauve_Parametres(platform::SettingsStore& store, const ImprevoSettings& s)
{
    auto write = [&store](const char* section, const QString& key, const QString& value) {
        store.setValue(latin(section), key, value);
    };
    // All of Saturday is written before all of Sunday, in two loops, to keep the stored key order.
    for (int n = 1; n <= ImprevoSettings::kCasesJour; ++n)
        write(f::kSamedi, cleJour(n), s.jours[n - 1]);
    for (int n = 1; n <= ImprevoSettings::kCasesJour; ++n)
        write(f::kDimanche, cleJour(n), s.jours[ImprevoSettings::kCasesJour + n - 1]);
    write(f::kFichier, latin(f::kLangue), QString::number(s.langue));
    write(f::kFichier, latin(f::kSystem), s.systeme);
    // The enum's numbers 0, 1 and 2 are written as they are, so etatCouleur reads them back to the
    // same state.
    write(f::kJudogi, latin(f::kCouleur), platform::vb::Str(int(s.couleur)));
    write(f::kSectionIsam, latin(f::kCleIsam), latin(f::kValeurIsam));
    write(f::kSectionDbase, latin(f::kCleDeleted), latin(f::kValeurDeleted));
    write(f::kPesee, latin(f::kOfficieuse), s.officieuse);
    write(f::kPesee, latin(f::kOfficielle), s.officielle);
    write(f::kTitre, latin(f::kNom), s.titre);
    write(f::kTitre, latin(f::kLieu), s.lieu);
    for (int i = 0; i < ImprevoSettings::kCasesTapis; ++i)
        write(f::kTapis, cleTapis(i), s.tapis[i]);
    write(f::kResultats, latin(f::kMasters), QString::number(s.masters ? 1 : 0));
    // Failures of the setValue calls are not checked one by one; only the sync status is returned.
    return store.sync();
}

SettingsFileAtStart settingsFileAtStart()
{
    const QString path = platform::RegistrySettings::userFile(QString::fromLatin1(settings_format::kApplication));
    // Before the store reads it: a huge file would stall the start, then abort it.
    return {path, platform::ProfileFile::setAsideIfTooLarge(path)};
}

}  // namespace imprevo
