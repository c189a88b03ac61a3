// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the payout calculator after the worked example into a PNG, for the docs.
#include "payoutdialog/payoutdialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (argc < 2) {
        qWarning("usage: payout_screenshot OUT.png");
        return 2;
    }
    quillon::PayoutDialog dlg(nullptr);
    const std::pair<const char*, const char*> fields[] = {
        {"txtPlayers", "16"}, {"txtEntryFee", "20"}, {"txtAdded", "100"}, {"txtPercentHouse", "10"}};
    for (const auto& [name, value] : fields)
        dlg.findChild<QLineEdit*>(name)->setText(value);
    dlg.show();
    // As after a click on Calculate.
    auto* calculate = dlg.findChild<QPushButton*>("calculateButton");
    calculate->setFocus();
    calculate->click();
    QApplication::processEvents();
    return dlg.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
