#pragma once
// What a reader sees of a printout's language: the words of a PDF read back
// with pdftotext, none of which may be a word of the other language's rows of
// the shipped UI-text sources (langue.csv). A word belongs to a language when
// it stands in that language's column of a row whose French and English
// texts differ, and not in the chosen language's column of such a row; a word
// that a row gives alone, the same in both languages ("Bronze", "Club"), is
// no sign of either.
//
// What a printout shows in both languages by the design of its layout (the
// English and French heads of the fight-order sheet and of the weigh-in
// list: kBilingual) is named by its rows, and what the competition itself
// holds (titles, names, clubs, codes) by its texts: both are taken out of
// the page, as whole words, before its words are read. Header-only test
// support.

#include "data/tools/csv_file.h"
#include "tests/support/poppler.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace printout_language {

enum class Language { French = 0, English = 1 };

inline const char* nameOf(Language language)
{
    return language == Language::French ? "French" : "English";
}

inline void PrintTo(Language language, std::ostream* os)
{
    *os << nameOf(language);
}

// A row of the UI-text table: program key, form key (any case) and number.
struct Row {
    const char* programme;
    const char* forme;
    int id;
};

// The rows of one form from `first` to `last`, those the table holds.
struct RowRange {
    const char* programme;
    const char* forme;
    int first;
    int last;

    bool holds(const QString& p, const QString& f, int id) const
    {
        return p.compare(QLatin1String(programme), Qt::CaseInsensitive) == 0
               && f.compare(QLatin1String(forme), Qt::CaseInsensitive) == 0 && id >= first && id <= last;
    }
};

// The rows that printouts show in both languages by the design of their
// layout: Imprevo's weigh-in list (its header, column heads and footer each
// stand in English and in French), its fight-order sheet (a bilingual form
// but for the phase of its fights) and the headings of its medal tables.
inline const QList<RowRange> kBilingual = {
    {"IMPREVO", "tetepesee", 1001, 1004},
    {"IMPREVO", "impcadrepesee", 1000, 1012},
    {"IMPREVO", "imppiedpesee", 1001, 1005},
    {"IMPREVO", "OrdCBT", 1000, 1031},
    {"IMPREVO", "OrdCBT", 7400, 7402},
    {"IMPREVO", "DOC1", 1000, 1002},
    {"IMPREVO", "DOC1", 7410, 7410},
};

class LanguageWords {
public:
    static const LanguageWords& shipped()
    {
        static const LanguageWords words = fromSources(QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"));
        return words;
    }

    static LanguageWords fromSources(const QString& csvPath)
    {
        LanguageWords w;
        auto records = system_folder::readCsvFile(csvPath);
        EXPECT_TRUE(records.ok()) << records.error().message.toStdString();
        QSet<QString> french;
        QSet<QString> english;
        QSet<QString> shared;
        for (const system_folder::CsvRecord& record : records.valueOr({})) {
            if (record.line == 1 || record.fields.size() < 5)
                continue;
            const QString fra = record.fields[3];
            const QString gbr = record.fields[4];
            const int id = record.fields[2].toInt();
            w.rows_.insert(key(record.fields[0], record.fields[1], id), {fra, gbr});
            if (fra.trimmed() == gbr.trimmed()) {
                const bool bilingual = std::any_of(kBilingual.cbegin(), kBilingual.cend(), [&](const RowRange& r) {
                    return r.holds(record.fields[0], record.fields[1], id);
                });
                if (const QStringList alone = words(fra); alone.size() == 1 && !bilingual)
                    shared.insert(alone.first());
                continue;
            }
            for (const QString& word : words(fra))
                french.insert(word);
            for (const QString& word : words(gbr))
                english.insert(word);
        }
        w.foreign_[int(Language::French)] = english - french - shared;
        w.foreign_[int(Language::English)] = french - english - shared;
        return w;
    }

    // The words of `text` as the check compares them: runs of two letters
    // or more, in lower case.
    static QStringList words(const QString& text)
    {
        static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
        QStringList found;
        for (const QRegularExpressionMatch& m : word.globalMatch(text))
            found << m.captured(0).toLower();
        return found;
    }

    // The text of a row in `language`; empty when the sources lack it.
    QString text(const Row& row, Language language) const
    {
        const auto found = rows_.constFind(key(QString::fromUtf8(row.programme), QString::fromUtf8(row.forme), row.id));
        if (found == rows_.constEnd())
            return {};
        return language == Language::French ? found->first : found->second;
    }

    QStringList texts(const RowRange& range, Language language) const
    {
        QStringList found;
        for (int id = range.first; id <= range.last; ++id) {
            const QString t = text({range.programme, range.forme, id}, language).trimmed();
            if (!t.isEmpty())
                found << t;
        }
        return found;
    }

    bool isForeign(const QString& word, Language language) const
    {
        return foreign_[int(language)].contains(word);
    }

private:
    static QString key(const QString& programme, const QString& forme, int id)
    {
        return QStringLiteral("%1/%2/%3").arg(programme.toUpper(), forme.toUpper()).arg(id);
    }

    QHash<QString, std::pair<QString, QString>> rows_;
    QSet<QString> foreign_[2];
};

// What of a printout is not held to one language.
struct Exempt {
    QList<RowRange> bilingual;  // rows the layout shows in both languages (of kBilingual)
    QStringList data;           // titles, names, clubs, codes of the competition
};

// The text pdftotext reads from `pdf`, page after page (form feeds between
// them); empty when it cannot be read.
inline QString pdfText(const QString& pdf)
{
    return QString::fromUtf8(
        test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                        QStringLiteral("-")})
            .value_or(QByteArray()));
}

// Every word of the other language in the printout `pdf` chosen in
// `language`, with the line it stands in; what `exempt` names is taken out
// first, the longest texts first so that a shorter one cannot cut a longer.
inline ::testing::AssertionResult ofLanguage(const QString& pdf, Language language, const Exempt& exempt = {},
                                             const LanguageWords& table = LanguageWords::shipped())
{
    if (!QFile::exists(pdf))
        return ::testing::AssertionFailure() << pdf.toStdString() << " was not written";
    const QString text = pdfText(pdf);
    if (text.trimmed().isEmpty())
        return ::testing::AssertionFailure() << pdf.toStdString() << " holds no text that pdftotext reads";
    QStringList taken = exempt.data;
    for (const RowRange& range : exempt.bilingual)
        taken << table.texts(range, language);
    for (QString& t : taken)
        t = t.simplified();
    taken.removeAll(QString());
    std::sort(taken.begin(), taken.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // Each text as whole words: the code "NOR" does not take "NORD" apart.
    QList<QRegularExpression> patterns;
    for (const QString& t : taken)
        patterns << QRegularExpression(QStringLiteral("(?<!\\p{L})") + QRegularExpression::escape(t)
                                       + QStringLiteral("(?!\\p{L})"));
    QStringList faults;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
        QString rest = line.simplified();
        for (const QRegularExpression& pattern : patterns)
            rest.replace(pattern, QStringLiteral(" "));
        QStringList foreign;
        for (const QString& word : LanguageWords::words(rest)) {
            if (table.isForeign(word, language))
                foreign << word;
        }
        if (!foreign.isEmpty())
            faults << QStringLiteral("%1 in \"%2\"").arg(foreign.join(QStringLiteral(", ")), line.simplified());
    }
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "words of the other language in " << nameOf(language) << " ("
                                         << QDir::toNativeSeparators(pdf).toStdString() << "):\n  "
                                         << faults.join(QStringLiteral("\n  ")).toStdString();
}

// Keeps `pdf` and an image of each of its pages in the folder named by
// JUDO_KEEP_SHEETS, when it is set, under `name`.
inline void keepWhenAsked(const QString& pdf, const QString& name)
{
    const QString folder = qEnvironmentVariable("JUDO_KEEP_SHEETS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString kept = QDir(folder).filePath(name);
    QFile::remove(kept + QStringLiteral(".pdf"));
    QFile::copy(pdf, kept + QStringLiteral(".pdf"));
    test_poppler::run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                                   pdf, kept});
    std::cout << "pages kept as " << kept.toStdString() << "-*.png" << std::endl;
}

}  // namespace printout_language
