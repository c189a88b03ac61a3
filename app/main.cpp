#include "mdiform1.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillon");
    QApplication::setApplicationName("Quillon");
    quillon::MDIForm1 window;
    quillon::StartUp::run(window, QApplication::arguments().mid(1));
    return app.exec();
}
