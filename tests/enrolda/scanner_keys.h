#pragma once
// Keys as a licence scanner, or a volunteer who types fast, sends them: each
// character to the widget the keyboard sends it to at that moment (a popup
// open, else the one that has the focus), with no wait
// between keys, then Enter; the event loop then runs a few milliseconds
// before the next entry. A window that opens on the way takes the keys that
// follow, as it would on the operator's screen.

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

namespace enrolda_test {

// The pause between two entries.
inline constexpr int kBetweenEntriesMs = 3;

// The widget the next key goes to: a popup open (a value list offered under
// the cell typed, a menu), as the keyboard sends it there; else the focus
// widget, or else the active window.
inline QWidget* keyTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

// One key, to whatever has the focus now.
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(keyTarget(), key, modifiers);
}

// The characters of `text`, one key each with no wait; a letter beyond
// ASCII goes as the key a Latin-1 keyboard has for it.
inline void typeKeys(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(keyTarget(), c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// The keys of `text` to the widget that has the focus in `window`, whether
// or not the window is the active one: the keyboard of another PC.
inline void typeKeysInto(QWidget* window, const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        if (c.unicode() < 0x80)
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// `text` then Enter into `window`, at scanner speed.
inline void scanInto(QWidget* window, const QString& text)
{
    typeKeysInto(window, text);
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Return);
    QTest::qWait(kBetweenEntriesMs);
}

// `text` then Enter, at scanner speed.
inline void scan(const QString& text)
{
    typeKeys(text);
    QTest::keyClick(keyTarget(), Qt::Key_Return);
    QTest::qWait(kBetweenEntriesMs);
}

}  // namespace enrolda_test
