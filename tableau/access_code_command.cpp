// tableau-access-code: reads a new access code on standard input and prints
// the line that sets it in Tableau.ini's [FICHIER] section. The line holds
// only a salted hash of the code, never the code itself.
#include "tableau/frame/access_code.h"
#include "tableau/frame/tableau_ini_format.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString code = in.readLine();
    if (code.isEmpty()) {
        err << "usage: echo CODE | tableau-access-code  (the code on one line of standard input)\n";
        return 2;
    }
    out << tableau::ini_format::kCodeAcces << '=' << tableau::AccessCode::line(code) << '\n';
    return 0;
}
