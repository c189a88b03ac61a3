#include "mdiform1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillon");
    QApplication::setApplicationName("Quillon");
    quillon::MDIForm1 window;
    window.show();
    // The whole command line is one path; one leading and one trailing quote are dropped.
    QStringList parts = QApplication::arguments().mid(1);
    QString path = parts.join(' ');
    if (path.startsWith('"'))
        path.remove(0, 1);
    if (path.endsWith('"'))
        path.chop(1);
    if (!path.isEmpty())
        window.OpenTourneyFile(path);
    window.UpdateMenuState();
    return app.exec();
}
