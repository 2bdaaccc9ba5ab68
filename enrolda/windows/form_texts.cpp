/*
 * Gives a window's numbered text under its form key, or the design text when there is no lookup or
 * it fails.
 */
#include "enrolda/windows/form_texts.h"

#include "common/texte_langue.h"

namespace enrolda {

QString FormTexts::text(int number, const char* design) const
{
    const QString fallback = QString::fromUtf8(design);
    if (!texts_)
        return fallback;
    return texts_->text(QLatin1String(formKey_), number, fallback).valueOr(fallback);
}

}  // namespace enrolda
