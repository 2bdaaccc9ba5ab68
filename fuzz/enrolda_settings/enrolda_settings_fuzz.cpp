// Enrolda's settings file from any bytes: both readers fill the settings and
// the parameters window from it, whatever it holds (numbers no int holds read
// as their defaults); what the window then saves reads back as the window
// held it, or the save is refused naming the file (a value holding a line
// break, which no line of the file can keep). A file without the language
// key is a first start; one the window saved holds a language.

#include "enrolda/frame/enrolda_settings.h"
#include "enrolda/frame/parameter_controls.h"
#include "fuzz/fuzz_support.h"
#include "platform/profile_file.h"
#include "platform/settings_location.h"

#include <QDir>

namespace {

// A value as a reading delivers it once written: trimmed, without a pair of
// enclosing quotes.
QString delivered(const QString& written)
{
    const QString value = written.trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

QString describe(const enrolda::ParameterControls& c)
{
    return QStringList{c.systemBox, c.baseBox, c.reportBox, QString::number(c.languageIndex),
                       QString::number(c.levelIndex), QString::number(c.repechageTicked),
                       QString::number(c.doubleSelected), QString::number(c.masterTicked), c.miniCbtText}
        .join(u'|');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString folder = fuzz_support::freshFolder();
    platform::SettingsLocation location;
    location.iniPath = fuzz_support::writeInput(folder, QStringLiteral("Enrolda.ini"), data, size);
    location.defaultSystemFolder = QDir(folder).filePath(QStringLiteral("system"));
    location.defaultBaseFolder = QDir(folder).filePath(QStringLiteral("base"));
    location.defaultReportFolder = QDir(folder).filePath(QStringLiteral("report"));

    // A file that never spells the key holds no language: the first start.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!bytes.toLower().contains("langue"))
        FUZZ_CHECK(!enrolda::languageStored(location));

    enrolda::EnroldaSettings settings;
    enrolda::ParameterControls read;
    (void)enrolda::ChargeInit(location, settings, read);  // no text database here: its failure is expected
    FUZZ_CHECK(settings.gMiniCbt >= 0 && settings.gEqDivision >= 0 && settings.gEqDivisionF >= 0);
    FUZZ_CHECK(read.languageIndex >= 0 && (read.levelIndex == 0 || read.levelIndex == 1));
    FUZZ_CHECK(settings.gColLangue >= 3);

    const platform::Status saved = enrolda::EnregistreParametres(location.iniPath, read);
    if (!platform::ProfileFile::checkReadable(location.iniPath).ok()) {
        // A file that cannot be read (zero bytes in it, as UTF-16 holds)
        // takes no write, and stays as it was.
        FUZZ_CHECK(!saved.ok());
        FUZZ_CHECK(fuzz_support::readFile(location.iniPath) == bytes);
        return 0;
    }
    if (!saved) {
        FUZZ_CHECK_MSG(saved.error().message.contains(QStringLiteral("Enrolda.ini")), saved.error().message);
        bool lineBreak = false;
        for (const QString& box : {read.systemBox, read.baseBox, read.reportBox, read.miniCbtText})
            lineBreak = lineBreak || box.contains(u'\r') || box.contains(u'\n');
        FUZZ_CHECK_MSG(lineBreak, saved.error().message);
        return 0;
    }

    FUZZ_CHECK(enrolda::languageStored(location));

    enrolda::EnroldaSettings again;
    enrolda::ParameterControls back;
    (void)enrolda::ChargeInit(location, again, back);
    enrolda::ParameterControls expected = read;
    expected.systemBox = delivered(read.systemBox);
    expected.baseBox = delivered(read.baseBox);
    expected.reportBox = delivered(read.reportBox);
    FUZZ_CHECK_MSG(describe(back) == describe(expected), describe(back) + QStringLiteral(" / ") + describe(expected));
    return 0;
}
