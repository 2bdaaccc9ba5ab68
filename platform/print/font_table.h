#pragma once
// The Windows fonts the programs name, mapped to families installed with the
// suite (fonts-liberation, fonts-dejavu-core). Liberation Sans, Serif and Mono
// have the metrics of Arial, Times New Roman and Courier New, so text widths
// and line breaks stay close to the original sheets.
//
// Names are matched ignoring case and surrounding blanks ("arial", "courier
// new"). A name the table does not know, and "Cindybob", which Windows never
// supplied either, get the stated substitute Liberation Sans.
//
// Stateless; safe from any thread.

#include "platform/print/page_backend.h"

#include <QFont>
#include <QList>
#include <QString>

namespace platform {

class FontTable {
public:
    struct Entry {
        QString windowsName;
        QString family;
        bool heavy = false;  // Arial Black: drawn as the black weight of its family
    };

    static const QList<Entry>& entries();
    static QString substituteFamily();
    // The installed family for a Windows face name.
    static QString family(const QString& windowsName);
    // True when the table names the face; false when the substitute is used.
    static bool knows(const QString& windowsName);
    // A Qt font for the page font, sized in points, unhinted so that
    // measurements agree from one device resolution to another.
    static QFont qtFont(const PageFont& font);
};

}  // namespace platform
