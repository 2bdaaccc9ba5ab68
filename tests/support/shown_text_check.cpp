#include "tests/support/shown_text_check.h"

#include "data/tools/csv_file.h"
#include "platform/message_texts.h"
#include "platform/qt_translations.h"
#include "platform/ui/scripted_dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace shown_text_check {

namespace {

constexpr int kLanguages = 2;  // the columns the shipped table fills: FRA, GBR
constexpr int kFirstTextColumn = 3;
constexpr int kDepth = 3;  // rows filled with rows filled with rows

const QRegularExpression& holder()
{
    static const QRegularExpression pattern(QStringLiteral("%[1-9]"));
    return pattern;
}

// The words of a text, in small letters: its runs of two letters or more.
QStringList wordsOf(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured().toLower();
    return words;
}

// What stands for itself in any language: a path or a file name, figures
// and signs, a word in capitals (a name, a code).
bool isName(const QString& token)
{
    static const QRegularExpression fileName(QStringLiteral("^\\W*[\\w-]+\\.\\w{1,4}\\W*$"));
    static const QRegularExpression figures(QStringLiteral("^[\\d\\W_]*$"));
    return token.contains(QLatin1Char('/')) || token.contains(QLatin1Char('\\')) || fileName.match(token).hasMatch()
           || figures.match(token).hasMatch() || token.toUpper() == token;
}

// The rows of one language of the shipped table, the words they use, and
// the words only the other language's rows use. A row left untranslated
// (the same text in both columns) tells neither language apart.
class LanguageRows {
public:
    LanguageRows(const QList<system_folder::CsvRecord>& records, int language)
    {
        QSet<QString> other;
        for (const system_folder::CsvRecord& record : records) {
            if (record.line == 1 || record.fields.size() < kFirstTextColumn + kLanguages)
                continue;
            const QString text = record.fields[kFirstTextColumn + language].trimmed();
            const QString otherText = record.fields[kFirstTextColumn + 1 - language].trimmed();
            if (text != otherText) {
                for (const QString& w : wordsOf(text))
                    own_.insert(w);
                for (const QString& w : wordsOf(otherText))
                    other.insert(w);
            }
            if (text.isEmpty())
                continue;
            if (text.contains(holder()))
                templates_.append(pattern(text));
            else
                rows_.insert(text);
        }
        foreignWords_ = other - own_;
        prefixes_ = QStringList(rows_.cbegin(), rows_.cend());
        std::sort(prefixes_.begin(), prefixes_.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }

    // A row; a row whose %1, %2... are filled (see isFilling); a row followed
    // by a filling; or words of the language among names: none that only
    // the other language uses, and fewer than three in small letters that
    // the language's rows do not use.
    bool isLine(const QString& text, int depth = 0) const
    {
        static const QRegularExpression path(QStringLiteral("^(/|[A-Za-z]:\\\\).*\\.\\w{1,4}$"));
        const QString t = text.trimmed();
        if (t.isEmpty() || rows_.contains(t) || path.match(t).hasMatch() || isOwnWords(t))
            return true;
        if (depth >= kDepth)
            return false;
        for (const QRegularExpression& row : templates_) {
            const QRegularExpressionMatch match = row.match(t);
            if (!match.hasMatch())
                continue;
            bool filled = true;
            for (int i = 1; filled && i <= match.lastCapturedIndex(); ++i)
                filled = isFilling(match.captured(i), depth + 1);
            if (filled)
                return true;
        }
        for (const QString& row : prefixes_) {
            if (t.startsWith(row) && isFilling(t.mid(row.size()), depth + 1))
                return true;
        }
        return false;
    }

private:
    // A row with %1, %2... as a pattern of the whole line, each number
    // standing for any text.
    static QRegularExpression pattern(const QString& text)
    {
        QStringList pieces;
        for (const QString& piece : text.split(holder()))
            pieces << QRegularExpression::escape(piece.trimmed());
        return QRegularExpression(QLatin1Char('^') + pieces.join(QStringLiteral("\\s*(.*?)\\s*")) + QLatin1Char('$'),
                                  QRegularExpression::DotMatchesEverythingOption);
    }

    // The words of `text` outside its names.
    static QStringList wordsOutsideNames(const QString& text)
    {
        QStringList words;
        for (const QString& token : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (!isName(token))
                words << wordsOf(token);
        }
        return words;
    }

    bool isOwnWords(const QString& text) const
    {
        static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
        int unknown = 0;
        for (const QString& token : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (isName(token))
                continue;
            for (auto it = word.globalMatch(token); it.hasNext();) {
                const QString w = it.next().captured();
                if (foreignWords_.contains(w.toLower()))
                    return false;
                if (w.at(0).isLower() && !own_.contains(w))
                    ++unknown;
            }
        }
        return unknown < 3;
    }

    // What stands for a %1 or follows a row: one word (a name, a key, a
    // code: data, in no language), a line of the language, or names and
    // words among which none only the other language uses.
    bool isFilling(const QString& text, int depth) const
    {
        const QString t = text.trimmed();
        if (!t.contains(QRegularExpression(QStringLiteral("\\s"))) || isLine(t, depth))
            return true;
        const QStringList words = wordsOutsideNames(text);
        return std::none_of(words.cbegin(), words.cend(), [this](const QString& w) { return foreignWords_.contains(w); });
    }

    QSet<QString> rows_;
    QStringList prefixes_;  // the rows, longest first
    QList<QRegularExpression> templates_;
    QSet<QString> own_;
    QSet<QString> foreignWords_;
};

QList<system_folder::CsvRecord> shippedRecords()
{
    auto records = system_folder::readCsvFile(QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"));
    if (!records)
        qFatal("shown_text_check: %s", qPrintable(records.error().message));
    return records.value();
}

const QList<system_folder::CsvRecord>& records()
{
    static const QList<system_folder::CsvRecord> all = shippedRecords();
    return all;
}

const LanguageRows& rowsOf(int language)
{
    static std::array<std::unique_ptr<LanguageRows>, kLanguages> rows;
    std::unique_ptr<LanguageRows>& wanted = rows.at(language);
    if (!wanted)
        wanted = std::make_unique<LanguageRows>(records(), language);
    return *wanted;
}

// The messages of the libraries and of the three programs in `language`, as
// a program loads them (the first row of a number wins).
QHash<int, QString> messagesOf(int language)
{
    QHash<int, QString> messages;
    for (const system_folder::CsvRecord& record : records()) {
        if (record.line == 1 || record.fields.size() < kFirstTextColumn + kLanguages
            || record.fields[1].compare(QLatin1String("ERREURS"), Qt::CaseInsensitive) != 0)
            continue;
        const int number = record.fields[2].toInt();
        if (!messages.contains(number))
            messages.insert(number, record.fields[kFirstTextColumn + language]);
    }
    return messages;
}

bool& suspended()
{
    static bool value = false;
    return value;
}

// The language of the captions the windows of the running test looked up;
// -1 while none did (a window a test builds alone shows its design captions,
// in French, where the program always gives it the language chosen).
int& shownLanguage()
{
    static int value = -1;
    return value;
}

void checkShown(const char* where, const QString& text)
{
    if (suspended())
        return;
    const int language = shownLanguage() >= 0 ? shownLanguage() : platform::messageLanguage();
    // No window took a language: the text is of one, whichever.
    if (shownLanguage() < 0 && foreignLines(text, 1 - language).isEmpty())
        return;
    const QStringList foreign = foreignLines(text, language);
    if (!foreign.isEmpty())
        ADD_FAILURE() << where << " shows text that is not a row of the UI-text table in "
                      << (language == 0 ? "French" : "English") << ":\n  \""
                      << foreign.join(QStringLiteral("\"\n  \"")).toStdString() << "\"\n(whole text: \""
                      << text.toStdString() << "\")";
}

// Qt's own dialogs, which speak the language of Qt's translation.
bool isQtDialog(const QObject* window)
{
    static const char* const kQtDialogs[] = {"QFileDialog", "QAbstractPrintDialog", "QPageSetupDialog",
                                             "QPrintPreviewDialog", "QColorDialog", "QFontDialog",
                                             "QInputDialog", "QMessageBox", "QProgressDialog", "QErrorMessage"};
    return std::any_of(std::begin(kQtDialogs), std::end(kQtDialogs),
                       [window](const char* name) { return window->inherits(name); });
}

// Every window title of ours, as the window is shown and when it changes on
// screen.
class WindowTitles : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow() && widget->isVisible() && !widget->windowTitle().isEmpty()
                && !(widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip) && !isQtDialog(widget)
                && widget->windowTitle() != QGuiApplication::applicationDisplayName())
                checkShown("window title", widget->windowTitle());
        }
        return QObject::eventFilter(watched, event);
    }
};

// The messages and Qt's texts (the words of its errors among them) in the
// language at `language`, as a program that chose it has them.
void speak(int language)
{
    static std::array<std::optional<QHash<int, QString>>, kLanguages> messages;
    std::optional<QHash<int, QString>>& wanted = messages.at(language);
    if (!wanted)
        wanted = messagesOf(language);
    platform::setMessageTexts(*wanted, language);
    (void)platform::useQtTranslations(QLocale(language == 0 ? QLocale::French : QLocale::English));
}

// A window that takes its captions in a language has the program's messages
// in it too: a program loads both together when its language is chosen
// (common::applyLanguage), where a test may build the window alone.
void followShownLanguage(int language)
{
    if (language < 0 || language >= kLanguages)
        return;
    shownLanguage() = language;
    if (language != platform::messageLanguage())
        speak(language);
}

// Each test starts in the start language, whatever the one before left.
class StartLanguage : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        speak(startLanguage());
        shownLanguage() = -1;
        suspended() = false;
    }
};

}  // namespace

int startLanguage()
{
    static const int language = qEnvironmentVariable("JUDO_TEST_LANGUAGE").compare(QLatin1String("GBR"), Qt::CaseInsensitive) == 0 ? 1 : 0;
    return language;
}

QStringList foreignLines(const QString& text, int language)
{
    QStringList foreign;
    if (language < 0 || language >= kLanguages)
        return foreign;
    const LanguageRows& rows = rowsOf(language);
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!rows.isLine(line))
            foreign << line;
    }
    return foreign;
}

void install()
{
    platform::ScriptedDialogs::setTextCheck(checkShown);
    platform::shownLanguageObserver = followShownLanguage;
    qApp->installEventFilter(new WindowTitles(qApp));
    ::testing::UnitTest::GetInstance()->listeners().Append(new StartLanguage);
}

Suspended::Suspended() : before_(suspended())
{
    suspended() = true;
}

Suspended::~Suspended()
{
    suspended() = before_;
}

}  // namespace shown_text_check
