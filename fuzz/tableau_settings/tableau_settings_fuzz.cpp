// Tableau's settings file from any bytes: the settings are read, the
// parameters window is filled from them and writes section PARAM back when it
// closes, and a second reading gives the window what it held: every box, the
// language, the mat and the computer names. Section FICHIER and the screen
// unit, which the window never writes, read as before; a second closing
// changes no byte of the file.

#include "fuzz/fuzz_support.h"
#include "platform/profile_file.h"
#include "tableau/frame/parameters_model.h"
#include "tableau/frame/tableau_settings.h"
#include "tableau/frame/tableau_state.h"

#include <QStringList>

#include <cmath>

namespace {

using Box = tableau::ParametersModel;
using tableau::TableauState;

// What the parameters window shows.
struct Shown {
    std::array<bool, Box::kNombreCases> boxes{};
    int languageIndex = -1;
    QString mat;
    std::array<QString, Box::kNombreNomsOrdinateur> computerNames;
};

Shown shown(const Box& model)
{
    Shown s;
    for (int i = 0; i < Box::kNombreCases; ++i)
        s.boxes[std::size_t(i)] = model.checked(i);
    s.languageIndex = model.languageIndex;
    s.mat = model.mat;
    s.computerNames = model.computerNames;
    return s;
}

// The values the window never writes.
// `unite`: the screen unit as read from the file.
QStringList unwritten(const TableauState& state, double unite)
{
    const tableau::TableauSettings& s = state.settings;
    return {s.gDossierSysteme, s.gDossierStat,    s.gDossierEquipe, s.gDossierEtats,
            s.gDossierDrapeaux, s.codeAcces, QString::number(unite, 'g', 17)};
}

// A value as a reading delivers it once written: trimmed, without a pair of
// enclosing quotes.
QString delivered(const QString& written)
{
    const QString value = written.trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TableauState state;
    state.location.iniPath = fuzz_support::writeInput(fuzz_support::freshFolder(), QStringLiteral("Tableau.ini"), data, size);
    state.location.defaultSystemFolder = QStringLiteral("C:\\JUDO");

    tableau::Charge_Parametres(state);
    const double unite = tableau::uniteEcran(state.location.iniPath);
    FUZZ_CHECK_MSG(std::isfinite(unite) && unite > 0 && unite <= tableau::ini_format::kUniteEcranMax,
                   QString::number(unite));
    FUZZ_CHECK(state.settings.gLangue >= 0 && state.settings.gLangue < 2);
    const QStringList before = unwritten(state, unite);

    state.parametres.fill(state);
    // A carriage return inside a line is part of the value read, but no
    // value written may hold one: that key is refused, and names the file.
    bool lineBreakInAName = false;
    for (const QString& name : state.parametres.computerNames)
        lineBreakInAName = lineBreakInAName || name.contains(u'\r');
    const Box::Closing first = state.parametres.close(state);
    if (!platform::ProfileFile::checkReadable(state.location.iniPath).ok()) {
        // A file that cannot be read (zero bytes in it, as UTF-16 holds)
        // takes no write, and stays as it was.
        FUZZ_CHECK(!first.written.ok());
        FUZZ_CHECK(fuzz_support::readFile(state.location.iniPath)
                   == QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        return 0;
    }
    if (!first.written.ok()) {
        FUZZ_CHECK_MSG(lineBreakInAName, first.written.error().message);
        FUZZ_CHECK_MSG(first.written.error().message.contains(QLatin1String("Tableau.ini")), first.written.error().message);
    }
    FUZZ_CHECK(!first.languageChanged);
    const Shown held = shown(state.parametres);
    const QByteArray written = fuzz_support::readFile(state.location.iniPath);

    tableau::Charge_Parametres(state);
    FUZZ_CHECK(unwritten(state, tableau::uniteEcran(state.location.iniPath)) == before);
    state.parametres.fill(state);
    const Shown again = shown(state.parametres);
    for (int i = 0; i < Box::kNombreCases; ++i) {
        // Always written "0": the next reading has it off.
        if (i == Box::Systematique)
            continue;
        FUZZ_CHECK_MSG(again.boxes[std::size_t(i)] == held.boxes[std::size_t(i)], QStringLiteral("box %1").arg(i));
    }
    FUZZ_CHECK(again.languageIndex == held.languageIndex);
    FUZZ_CHECK_MSG(again.mat == held.mat.trimmed().left(1), again.mat + QStringLiteral(" / ") + held.mat);
    bool namesKept = true;
    for (std::size_t i = 0; i < held.computerNames.size(); ++i) {
        // A name with a line break inside is refused: its line stays as it
        // was, quotes and all, and reads back as the window held it.
        const bool refused = held.computerNames[i].trimmed().contains(u'\r');
        const QString expected = refused ? held.computerNames[i] : delivered(held.computerNames[i]);
        FUZZ_CHECK_MSG(again.computerNames[i] == expected,
                       again.computerNames[i] + QStringLiteral(" / ") + held.computerNames[i]);
        namesKept = namesKept && again.computerNames[i] == held.computerNames[i].trimmed();
    }

    const Box::Closing second = state.parametres.close(state);
    FUZZ_CHECK(second.written.ok() == first.written.ok());
    FUZZ_CHECK(!second.languageChanged);
    // A name read from within two pairs of quotes loses one pair a closing.
    if (namesKept)
        FUZZ_CHECK(fuzz_support::readFile(state.location.iniPath) == written);
    return 0;
}
