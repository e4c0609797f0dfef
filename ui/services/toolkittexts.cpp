// SPDX-License-Identifier: MIT
#include "ui/services/toolkittexts.h"

#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>

using namespace Qt::StringLiterals;

namespace ui {

void LoadToolkitTranslation(QApplication& app)
{
    // The translator lives as long as the application.
    auto* translator = new QTranslator(&app);
    if (translator->load(u"qtbase_ja"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

}  // namespace ui
