// make_system_folder <sources folder> <output folder>
// Writes the shipped system folder from its readable sources; run by the build.

#include "data/tools/system_folder_generator.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make_system_folder <sources folder> <output folder>\n");
        return 2;
    }
    const platform::Status made = system_folder::generateSystemFolder(args[1], args[2]);
    if (!made) {
        std::fprintf(stderr, "make_system_folder: %s\n", qPrintable(made.error().message));
        return 1;
    }
    return 0;
}
