#pragma once
// What an operator sees of a window, checked as a user would look at it: at
// its opening size no text is cut and no control stands outside its window,
// every text stands out from what lies behind it, and every text shown is
// one of the chosen language's rows of the shipped UI-text sources. Header-only test support; one UI thread.

#include "data/tools/csv_file.h"
#include "platform/database.h"
#include "platform/ui/window_placement.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace window_check {

// Shows `window` as the program opens it and lets it settle: a dialog placed
// as the dialog seam places every modal window (platform::Dialogs::exec).
inline void showAtOpeningSize(QWidget& window)
{
    if (qobject_cast<QDialog*>(&window))
        platform::placeModal(window);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Keeps a picture of `window` as `<name>.png` in the folder named by
// JUDO_WINDOW_SHOTS, when it is set.
inline void keepPicture(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("JUDO_WINDOW_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

// A caption as shown: an ampersand marks a shortcut unless doubled.
inline QString shownText(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

namespace detail {

// Whether `widget` and its ancestors up to `window` are shown.
inline bool shown(const QWidget* widget, const QWidget& window)
{
    return widget->isVisibleTo(&window) && widget->isVisible();
}

// Whether `inner` (in `widget`'s coordinates) lies inside each ancestor up to
// `window`; inside a scrolled view only across, since scrolling down is how
// the operator reaches the rest.
inline bool insideAncestors(const QWidget* widget, QRect inner, const QWidget& window, QString& why)
{
    const QWidget* child = widget;
    for (const QWidget* parent = widget->parentWidget(); parent && child != &window;
         child = parent, parent = parent->parentWidget()) {
        inner.translate(child->pos());
        const QRect room = parent->rect();
        const bool scrolled = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) != nullptr;
        const bool across = inner.left() >= room.left() && inner.right() <= room.right();
        const bool down = scrolled || (inner.top() >= room.top() && inner.bottom() <= room.bottom());
        if (!across || !down) {
            why = QStringLiteral("stands outside %1").arg(parent->objectName());
            return false;
        }
        if (scrolled)
            return true;
    }
    return true;
}

// The captions of `action` and, for a menu, of its shown entries; a
// disabled menu does not open, its entries are not seen.
inline void appendMenuTexts(const QAction* action, QStringList& shown)
{
    if (!action->isVisible() || action->isSeparator())
        return;
    shown << shownText(action->text());
    if (const QMenu* menu = action->menu(); menu && action->isEnabled()) {
        for (const QAction* entry : menu->actions())
            appendMenuTexts(entry, shown);
    }
}

inline QString nameOf(const QWidget* widget)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()),
                                          widget->objectName());
}

}  // namespace detail

// Every shown control of `window` whose text does not fit, or that stands
// outside its window; and the window itself outside the screen.
inline ::testing::AssertionResult nothingCut(const QWidget& window)
{
    QStringList cut;
    if (const QScreen* screen = window.screen(); screen && (window.frameGeometry().width() > screen->availableSize().width() ||
                                                           window.frameGeometry().height() > screen->availableSize().height()))
        cut << QStringLiteral("the window (%1 x %2) is larger than the screen")
                   .arg(window.frameGeometry().width())
                   .arg(window.frameGeometry().height());
    else if (screen && !screen->availableGeometry().contains(window.frameGeometry()))
        cut << QStringLiteral("the window (%1, %2, %3 x %4) stands partly off the screen (%5 x %6)")
                   .arg(window.frameGeometry().x())
                   .arg(window.frameGeometry().y())
                   .arg(window.frameGeometry().width())
                   .arg(window.frameGeometry().height())
                   .arg(screen->availableGeometry().width())
                   .arg(screen->availableGeometry().height());
    if (const int title = platform::titleBarWidth(window.windowTitle());
        window.isWindow() && title > window.width())
        cut << QStringLiteral("the title \"%1\" needs %2 of the title bar, has %3")
                   .arg(window.windowTitle())
                   .arg(title)
                   .arg(window.width());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!detail::shown(widget, window) || widget->window() != &window)
            continue;
        QString why;
        if (!detail::insideAncestors(widget, widget->rect(), window, why)) {
            cut << detail::nameOf(widget) + QLatin1Char(' ') + why;
            continue;
        }
        const QFontMetrics metrics = widget->fontMetrics();
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty()) {
            const QRect room = label->contentsRect();
            // Blanks at the end of a caption show nothing.
            QString caption = label->textFormat() == Qt::RichText ? label->text() : shownText(label->text());
            while (caption.endsWith(QLatin1Char(' ')))
                caption.chop(1);
            if (caption.isEmpty())
                continue;
            const QRect needed = metrics.boundingRect(room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                                                      caption);
            if (needed.width() > room.width() || needed.height() > room.height())
                cut << QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
                           .arg(detail::nameOf(widget), label->text())
                           .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
                   button && !button->text().isEmpty()) {
            const QSize needed = button->minimumSizeHint();
            if (button->width() < needed.width() || button->height() < needed.height())
                cut << QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
                           .arg(detail::nameOf(widget), button->text())
                           .arg(needed.width()).arg(needed.height()).arg(button->width()).arg(button->height());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget); box && !box->title().isEmpty()) {
            const int needed = metrics.horizontalAdvance(shownText(box->title())) + 2 * metrics.averageCharWidth();
            if (box->width() < needed)
                cut << QStringLiteral("%1: title \"%2\" needs %3, has %4")
                           .arg(detail::nameOf(widget), box->title()).arg(needed).arg(box->width());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget); edit && !edit->text().isEmpty()) {
            const QMargins margins = edit->textMargins() + QMargins(4, 0, 4, 0);
            const int room = edit->contentsRect().width() - margins.left() - margins.right();
            const int needed = metrics.horizontalAdvance(edit->text().trimmed());
            if (needed > room)
                cut << QStringLiteral("%1: \"%2\" needs %3, has %4")
                           .arg(detail::nameOf(widget), edit->text()).arg(needed).arg(room);
        } else if (const auto* list = qobject_cast<const QListView*>(widget); list && list->model()) {
            const int room = list->viewport()->width();
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QModelIndex index = list->model()->index(row, list->modelColumn());
                const QString text = index.data().toString();
                const QFontMetrics metrics(list->font());
                if (list->wordWrap()) {
                    // A wrapped item needs its longest word across and its
                    // lines down the height the list gives it.
                    int word = 0;
                    for (const QString& part : text.split(QLatin1Char(' ')))
                        word = std::max(word, metrics.horizontalAdvance(part));
                    const int lines = metrics.boundingRect(QRect(0, 0, room - 2 * list->spacing() - 8, 1 << 20),
                                                           Qt::TextWordWrap, text).height();
                    const int height = list->visualRect(index).height();
                    if (word + 2 * list->spacing() + 8 > room || (height > 0 && lines > height)) {
                        cut << QStringLiteral("%1: item \"%2\" needs %3 x %4, has %5 x %6")
                                   .arg(detail::nameOf(widget), text).arg(word).arg(lines).arg(room).arg(height);
                        break;
                    }
                    continue;
                }
                // Its icon too, where it has one.
                const int needed = std::max(metrics.horizontalAdvance(text) + 2 * list->spacing() + 4,
                                            list->sizeHintForIndex(index).width());
                if (needed > room) {
                    cut << QStringLiteral("%1: item \"%2\" needs %3, has %4")
                               .arg(detail::nameOf(widget), text).arg(needed).arg(room);
                    break;
                }
            }
        } else if (const auto* header = qobject_cast<const QHeaderView*>(widget);
                   header && header->orientation() == Qt::Horizontal && header->model()) {
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section))
                    continue;
                const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
                const int needed = header->fontMetrics().horizontalAdvance(text) + 4;
                if (header->sectionSize(section) < needed)
                    cut << QStringLiteral("%1: heading \"%2\" needs %3, has %4")
                               .arg(detail::nameOf(widget), text).arg(needed).arg(header->sectionSize(section));
            }
        }
    }
    if (cut.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "cut at the opening size (" << window.width() << " x " << window.height()
                                         << "):\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
}

// Every shown label whose text is not blank stands out from what lies behind
// it: in a picture of the window, its text area holds two colours whose
// lightness differs enough to read (white on white holds one). Labels
// whose text is not to be seen are named in `hiddenOnPurpose`.
inline ::testing::AssertionResult textsReadable(QWidget& window, const QStringList& hiddenOnPurpose = {})
{
    constexpr int kLeastContrast = 60;
    const QImage picture = window.grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    QStringList unreadable;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!detail::shown(label, window) || label->window() != &window || label->text().trimmed().isEmpty()
            || hiddenOnPurpose.contains(label->objectName()))
            continue;
        const QRect area = QRect(label->mapTo(&window, label->contentsRect().topLeft()), label->contentsRect().size())
                               .intersected(window.rect());
        const QRect pixels(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)),
                           QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
        int darkest = 255;
        int lightest = 0;
        for (int y = pixels.top(); y <= pixels.bottom() && y < picture.height(); ++y) {
            for (int x = pixels.left(); x <= pixels.right() && x < picture.width(); ++x) {
                const int lightness = qGray(picture.pixel(x, y));
                darkest = std::min(darkest, lightness);
                lightest = std::max(lightest, lightness);
            }
        }
        if (lightest - darkest < kLeastContrast)
            unreadable << QStringLiteral("%1: \"%2\" (lightness %3 to %4)")
                              .arg(detail::nameOf(label), label->text())
                              .arg(darkest)
                              .arg(lightest);
    }
    if (unreadable.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "texts that do not stand out:\n  "
                                         << unreadable.join(QStringLiteral("\n  ")).toStdString();
}

// Every shown label's text stands clear of the other shown controls of
// `window`: its text's box meets none of theirs. Controls laid over others
// on purpose are named in `overlays` (object names, or their beginnings).
inline ::testing::AssertionResult textsClear(const QWidget& window, const QStringList& overlays = {})
{
    const auto laidOver = [&overlays](const QWidget* w) {
        return std::any_of(overlays.cbegin(), overlays.cend(),
                           [w](const QString& name) { return w->objectName().startsWith(name); });
    };
    QList<const QWidget*> controls;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (detail::shown(widget, window) && widget->window() == &window && !laidOver(widget))
            controls.append(widget);
    }
    QStringList faults;
    for (const QWidget* widget : controls) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (!label || label->text().trimmed().isEmpty())
            continue;
        QString caption = shownText(label->text());
        while (caption.endsWith(QLatin1Char(' ')))
            caption.chop(1);
        const QRect inLabel = label->fontMetrics().boundingRect(
            label->contentsRect(), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), caption);
        const QRect text(label->mapTo(&window, inLabel.topLeft()), inLabel.size());
        for (const QWidget* other : controls) {
            if (other == widget || other->isAncestorOf(widget) || widget->isAncestorOf(other))
                continue;
            const QRect box(other->mapTo(&window, QPoint(0, 0)), other->size());
            const QRect common = text.intersected(box);
            if (common.width() > 1 && common.height() > 1)
                faults << QStringLiteral("%1 \"%2\" runs into %3").arg(detail::nameOf(widget), caption, detail::nameOf(other));
        }
    }
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "texts over other controls at " << window.width() << " x "
                                         << window.height() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
}

// The texts of one language in the shipped sources (langue.csv).
class LanguageTexts {
public:
    // `column`: 0 French, 1 English; every row of every program.
    static LanguageTexts fromSources(const QString& csvPath, int column)
    {
        LanguageTexts texts;
        auto records = system_folder::readCsvFile(csvPath);
        EXPECT_TRUE(records.ok()) << records.error().message.toStdString();
        for (const system_folder::CsvRecord& record : records.valueOr({})) {
            if (record.line == 1 || record.fields.size() < 5)
                continue;
            texts.rows_.insert(key(record.fields[0], record.fields[1], record.fields[2].toInt()));
            const QString text = record.fields[3 + column].trimmed();
            if (!text.isEmpty())
                texts.texts_.append(text);
            if (const std::optional<QRegularExpression> pattern = withPlaceHolders(text))
                texts.patterns_.append(*pattern);
        }
        // The longest first, so that a text is taken for the longest row it begins with.
        std::sort(texts.texts_.begin(), texts.texts_.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return texts;
    }

    // Every text shown by `window`: its title, the captions, headings, list
    // items and tooltips of its shown controls, and with `menus` the entries
    // of its menu bar.
    static QStringList shownTexts(const QWidget& window, bool menus = false)
    {
        QStringList shown{window.windowTitle()};
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            if (!detail::shown(widget, window))
                continue;
            shown << widget->toolTip();
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                shown << shownText(label->text());
            else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                shown << shownText(button->text());
            else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
                shown << shownText(box->title());
            else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
                for (int i = 0; i < tabs->count(); ++i)
                    shown << shownText(tabs->tabText(i));
            } else if (const auto* header = qobject_cast<const QHeaderView*>(widget); header && header->model()) {
                for (int section = 0; section < header->count(); ++section) {
                    if (!header->isSectionHidden(section))
                        shown << header->model()->headerData(section, header->orientation()).toString();
                }
            } else if (const auto* list = qobject_cast<const QListView*>(widget); list && list->model()) {
                for (int row = 0; row < list->model()->rowCount(); ++row)
                    shown << list->model()->index(row, list->modelColumn()).data().toString();
            } else if (const auto* bar = qobject_cast<const QToolBar*>(widget)) {
                for (const QAction* action : bar->actions())
                    shown << action->toolTip();
            } else if (const auto* menuBar = qobject_cast<const QMenuBar*>(widget); menuBar && menus) {
                for (const QAction* action : menuBar->actions())
                    detail::appendMenuTexts(action, shown);
            } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
                for (int i = 0; i < combo->count(); ++i)
                    shown << combo->itemText(i);
            }
        }
        return shown;
    }

    // Whether `text` is a row of the language, alone or followed by numbers,
    // by signs or by one of `data`; or `data` itself, or numbers alone.
    bool ofLanguage(const QString& text, const QStringList& data) const
    {
        static const QRegularExpression figures(QStringLiteral("^[\\d\\s:;.,/()+-]*$"));
        const QString t = text.trimmed();
        if (figures.match(t).hasMatch() || data.contains(t))
            return true;
        for (const QString& row : texts_) {
            if (!t.startsWith(row))
                continue;
            const QString rest = t.mid(row.size()).trimmed();
            if (figures.match(rest).hasMatch() || data.contains(rest))
                return true;
        }
        return false;
    }

    ::testing::AssertionResult allTextsOfLanguage(const QWidget& window, const QStringList& data,
                                                  bool menus = false) const
    {
        // A title or a hint line may be a row whose %1, %2... the window fills.
        return allPass(shownTexts(window, menus), data, "not of the language",
                       [this](const QString& text, const QStringList& d) { return lineOfLanguage(text, d); });
    }

    // Whether `text` is a row of the language alone (see ofLanguage), or a
    // row whose %1, %2... stand for whatever a message puts there.
    bool lineOfLanguage(const QString& text, const QStringList& data) const
    {
        if (ofLanguage(text, data))
            return true;
        const QString t = text.trimmed();
        return std::any_of(patterns_.cbegin(), patterns_.cend(),
                           [&t](const QRegularExpression& pattern) { return pattern.match(t).hasMatch(); });
    }

    // Every line of each message (and its title) is a text of the language:
    // a message joins rows, data (`data`: names, paths, the errors of the
    // file layer) and figures, line by line.
    ::testing::AssertionResult messagesOfLanguage(const QList<QPair<QString, QString>>& titlesAndTexts,
                                                  const QStringList& data) const
    {
        QStringList lines;
        for (const auto& [title, text] : titlesAndTexts) {
            if (!title.isEmpty())
                lines << title;
            lines << text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
        return allPass(lines, data, "message lines not of the language",
                       [this](const QString& line, const QStringList& d) { return lineOfLanguage(line, d); });
    }

    // Takes `texts` as the language's too: what Qt itself shows in its own
    // dialogs, in that language (see qtTexts).
    void addTexts(const QStringList& texts)
    {
        texts_ << texts;
        std::sort(texts_.begin(), texts_.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }

    // The rows of table langue in `database` that the sources lack: texts a
    // window looked up that have no row of their own.
    ::testing::AssertionResult noRowAddedTo(const QString& database) const
    {
        auto db = platform::Database::open(database, platform::Database::Mode::OpenExisting);
        if (!db)
            return ::testing::AssertionFailure() << db.error().message.toStdString();
        auto query = db.value().query(QStringLiteral("SELECT PROGRAMME, FORME, ID, fra FROM langue"));
        if (!query)
            return ::testing::AssertionFailure() << query.error().message.toStdString();
        QStringList added;
        while (query.value().next()) {
            const QString k = key(query.value().value(0).toString(), query.value().value(1).toString(),
                                  query.value().value(2).toInt());
            if (!rows_.contains(k))
                added << k + QStringLiteral(" \"") + query.value().value(3).toString() + QLatin1Char('"');
        }
        if (added.isEmpty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "texts without a row:\n  "
                                             << added.join(QStringLiteral("\n  ")).toStdString();
    }

private:
    // Success, or the texts `isOfLanguage` refuses (given `data` trimmed),
    // listed under `what`.
    template <class Check>
    static ::testing::AssertionResult allPass(const QStringList& texts, const QStringList& data, const char* what,
                                              Check isOfLanguage)
    {
        QStringList trimmed;
        for (const QString& d : data)
            trimmed << d.trimmed();
        QStringList foreign;
        for (const QString& text : texts) {
            if (!isOfLanguage(text, trimmed))
                foreign << QLatin1Char('"') + text + QLatin1Char('"');
        }
        if (foreign.isEmpty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << what << ":\n  " << foreign.join(QStringLiteral("\n  ")).toStdString();
    }

    static QString key(const QString& programme, const QString& forme, int id)
    {
        return QStringLiteral("%1/%2/%3").arg(programme.toUpper(), forme.toUpper()).arg(id);
    }

    // A row with %1, %2... as a pattern of the whole line, the numbers
    // standing for any text; none when its own words are too few to tell
    // the languages apart.
    static std::optional<QRegularExpression> withPlaceHolders(const QString& text)
    {
        static const QRegularExpression holder(QStringLiteral("%[1-9]"));
        if (!text.contains(holder))
            return std::nullopt;
        QStringList pieces;
        qsizetype letters = 0;
        for (const QString& piece : text.split(holder)) {
            pieces << QRegularExpression::escape(piece.trimmed());
            letters += std::count_if(piece.cbegin(), piece.cend(), [](QChar c) { return c.isLetter(); });
        }
        if (letters < 4)
            return std::nullopt;
        return QRegularExpression(QLatin1Char('^') + pieces.join(QStringLiteral("\\s*(.*?)\\s*")) + QLatin1Char('$'),
                                  QRegularExpression::DotMatchesEverythingOption);
    }

    QStringList texts_;
    QList<QRegularExpression> patterns_;
    QSet<QString> rows_;
};

// What Qt's own dialogs show for `sources` (context and source text, as Qt
// writes them) in `language`, read from Qt's installed translation and not
// from the one the program loaded: English is the sources themselves.
inline QStringList qtTexts(const QLocale& language, const QList<std::pair<const char*, const char*>>& sources)
{
    QTranslator translator;
    const bool english = language.language() == QLocale::English;
    EXPECT_TRUE(english
                || translator.load(language, QStringLiteral("qt"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        << "Qt's translation of " << language.name().toStdString() << " is not installed";
    QStringList texts;
    for (const auto& [context, source] : sources) {
        const QString translated = english ? QString() : translator.translate(context, source);
        texts << shownText(translated.isEmpty() ? QString::fromUtf8(source) : translated);
    }
    return texts;
}

}  // namespace window_check
