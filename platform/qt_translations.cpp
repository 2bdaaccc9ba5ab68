#include "platform/qt_translations.h"

#include "platform/platform_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace platform {

namespace {

std::unique_ptr<QTranslator>& installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

Status useQtTranslations(const QLocale& language)
{
    // Qt's texts drawn from the locale (a file's type in the file dialogs,
    // the names of months and days) follow the language too.
    QLocale::setDefault(language);
    if (std::unique_ptr<QTranslator>& old = installed()) {
        QCoreApplication::removeTranslator(old.get());
        old.reset();
    }
    if (language.language() == QLocale::English)
        return {};
    auto translator = std::make_unique<QTranslator>();
    // "qt" is Qt's catalogue of catalogues: it brings the base modules' and
    // the multimedia module's translations of the language with it.
    if (!translator->load(language, QStringLiteral("qt"), QStringLiteral("_"), qtTranslationsFolder()))
        return makeError(ErrorKind::NotFound,
                         wording(texts::kQtTranslationMissing).arg(language.nativeLanguageName(),
                                                              qtTranslationsFolder()));
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
    return {};
}

}  // namespace platform
