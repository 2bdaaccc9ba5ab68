#pragma once
// What the operator sees on the screen, kept as a picture: a window alone,
// or a message over the window that asked it (the box the program shows for
// the request the test's dialog seam recorded, placed as the seam places
// it). Kept as `<name>-fr.png` or `<name>-en.png` in the folder named by
// JUDO_WINDOW_SHOTS; nothing is done when the variable is not set. Under
// Xvfb (QT_QPA_PLATFORM=xcb) the picture is the screen itself, at the
// screen's size; offscreen, the window's own picture, the box's laid over
// it where the seam places it. Header-only test support; one UI thread.

#include "platform/ui/dialog_handler.h"
#include "platform/ui/qt_dialog_handler.h"
#include "platform/ui/window_placement.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace screen_picture {

namespace detail {

inline QString folder()
{
    return qEnvironmentVariable("JUDO_WINDOW_SHOTS");
}

inline bool realScreen(const QWidget& window)
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && window.screen();
}

// `language`: 0 French, 1 English.
inline void save(const QPixmap& picture, const QString& name, int language)
{
    QDir().mkpath(folder());
    const QString file = QStringLiteral("%1-%2.png").arg(name, language == 0 ? QStringLiteral("fr") : QStringLiteral("en"));
    EXPECT_TRUE(picture.save(QDir(folder()).filePath(file))) << file.toStdString();
}

inline void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

}  // namespace detail

// `window` as it stands on the screen.
inline void keep(QWidget& window, const QString& name, int language)
{
    if (detail::folder().isEmpty())
        return;
    detail::settle();
    detail::save(detail::realScreen(window) ? window.screen()->grabWindow(0) : window.grab(), name, language);
}

// `request`'s message box over `window`.
inline void keepWithMessage(QWidget& window, const platform::MessageRequest& request, const QString& name, int language)
{
    if (detail::folder().isEmpty())
        return;
    platform::MessageRequest shown = request;
    shown.parent = &window;
    const std::unique_ptr<QMessageBox> box = platform::QtDialogHandler::makeMessageBox(shown);
    box->setWindowModality(Qt::NonModal);
    box->show();
    platform::placeModal(*box);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    detail::settle();
    QPixmap picture;
    if (detail::realScreen(window)) {
        picture = window.screen()->grabWindow(0);
    } else {
        picture = window.grab();
        QPainter painter(&picture);
        painter.drawPixmap(window.mapFromGlobal(box->frameGeometry().topLeft()), box->grab());
    }
    detail::save(picture, name, language);
    box->hide();
}

}  // namespace screen_picture
