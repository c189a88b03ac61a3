// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the payout calculator after the worked example into a PNG, for the docs; with
// --limits, after the largest inputs the fields take, to check that every figure fits.
#include "payoutdialog/payoutdialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>

#include <span>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (argc < 2) {
        qWarning("usage: payout_screenshot OUT.png [--limits]");
        return 2;
    }
    quillon::PayoutDialog dlg(std::nullopt);
    const bool limits = argc > 2 && QByteArray(argv[2]) == "--limits";
    const std::pair<const char*, const char*> example[] = {
        {"txtPlayers", "16"}, {"txtEntryFee", "20"}, {"txtAdded", "100"}, {"txtPercentHouse", "10"}};
    // The house fee and every share at their largest: the widest negative figures there are.
    const std::pair<const char*, const char*> largest[] = {
        {"txtPlayers", "99999"},  {"txtEntryFee", "99999"}, {"txtAdded", "99999"},    {"txtPercentHouse", "999"},
        {"txtPercent(0)", "999"}, {"txtPercent(1)", "999"}, {"txtPercent(2)", "999"}, {"txtPercent(3)", "999"},
        {"txtPercent(4)", "999"}, {"txtPercent(5)", "999"}, {"txtPercent(6)", "999"}, {"txtPercent(7)", "999"}};
    using Fields = std::span<const std::pair<const char*, const char*>>;
    for (const auto& [name, value] : limits ? Fields(largest) : Fields(example))
        dlg.findChild<QLineEdit*>(name)->setText(value);
    dlg.show();
    // As after a click on Calculate.
    auto* calculate = dlg.findChild<QPushButton*>("calculateButton");
    calculate->setFocus();
    calculate->click();
    QApplication::processEvents();
    return dlg.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
