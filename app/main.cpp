#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Quillon");
    QApplication::setApplicationName("Quillon");
    QMainWindow window;
    window.setWindowTitle("Quillon");
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
