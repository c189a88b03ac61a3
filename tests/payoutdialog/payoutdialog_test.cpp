// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chartmodel.h"
#include "engine/indexing.h"
#include "engine/templatecatalog.h"
#include "payout/payouttext.h"
#include "payoutdialog/payoutdialog.h"
#include "tests/app/scriptedprompter.h"
#include "tests/payout/qstringprint.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

using namespace quillon;

namespace {

// The fixture opens a PayoutDialog, either alone or over a chart built from a catalog template,
// and reaches every widget through its object name.
class PayoutDialogTest : public ::testing::Test {
protected:
    // Collects the messages the dialog shows; tests read asked for each message's title and text
    // and clear it between cases.
    ScriptedPrompter prompter;
    // Owned here, because the applied handler installed in open writes into this chart.
    std::unique_ptr<ChartModel> chart;
    std::unique_ptr<PayoutDialog> dlg;

    void open(const char* templ = nullptr)
    {
        // The old dialog goes first, so no dialog stays connected to a chart that is about to be
        // replaced.
        dlg.reset();
        // With no template name there is no chart, and the dialog is given an empty optional.
        chart = templ ? std::make_unique<ChartModel>(*TemplateCatalog::byName(templ)) : nullptr;
        dlg = std::make_unique<PayoutDialog>(chart ? std::optional(PayoutChart::of(*chart)) : std::nullopt);
        // As the chart's document does: each amount into its place row.
        QObject::connect(dlg.get(), &PayoutDialog::applied, [this](const QStringList& amounts) {
            // This handler stands in for the chart's document. Amount i lands in payout slot i +
            // 1, because the slot indexes start at 1.
            const ChartTemplate& t = chart->chartTemplate();
            for (int i = 0; i < amounts.size(); ++i)
                chart->setText(t.idPayout, i + 1, amounts[i].toStdString());
        });
        dlg->show();
        dlg->activateWindow();
        // The dialog must be the active window, or the focus changes and key presses sent by the
        // tests would not reach its widgets.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }

    QLineEdit* field(const QString& name) const
    {
        auto* f = dlg->findChild<QLineEdit*>(name);
        // A missing field is reported with its object name, so a renamed widget is easy to find.
        EXPECT_TRUE(f) << name.toStdString();
        return f;
    }
    QString text(const QString& name) const { return field(name)->text(); }
    // Place combos are named "place0" to "place7"; r counts from 0, unlike the chart's slots.
    QComboBox* place(int r) const { return dlg->findChild<QComboBox*>(QStringLiteral("place%1").arg(r)); }
    QString payout(int r) const { return text(QStringLiteral("txtPayout(%1)").arg(r)); }
    void press(const char* button) { dlg->findChild<QPushButton*>(button)->click(); }

    void type(const QString& name, const QString& value) { field(name)->setText(value); }
    // These are the worked example's inputs: 16 players × $20 + $100 added gives a $420 gross
    // purse, and taking 10 % for the house leaves $378.
    void example()
    {
        type("txtPlayers", "16");
        type("txtEntryFee", "20");
        type("txtAdded", "100");
        type("txtPercentHouse", "10");
    }
    // Moves the focus from one widget to another as a Tab press or a click would.
    void leaveFor(QWidget* next)
    {
        // Tab focus plus processEvents lets the dialog's focus-out check run before the test looks
        // at the field, the message list or the focus.
        next->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Reads a chart slot by array name and its 1-based index.
    std::string slot(const char* array, int index) const { return chart->slotText(array, index); }
};

}  // namespace

TEST_F(PayoutDialogTest, OpensWithTheDefaults)
{
    open();
    EXPECT_EQ(dlg->windowTitle(), "Payout Calculator");
    EXPECT_TRUE(dlg->isModal());
    for (const char* name : {"txtPlayers", "txtEntryFee", "txtAdded", "txtPercentHouse", "txtMoneyHouse",
                             "txtGrossPurse", "txtTotalPurse", "txtPercentTotal", "txtPayoutTotal"})
        EXPECT_EQ(text(name), "0") << name;
    EXPECT_TRUE(dlg->findChild<QRadioButton*>("percentOption")->isChecked());
    EXPECT_FALSE(dlg->findChild<QRadioButton*>("amountOption")->isChecked());
    EXPECT_EQ(dlg->findChild<QRadioButton*>("percentOption")->text(), "%");
    EXPECT_EQ(dlg->findChild<QRadioButton*>("amountOption")->text(), "$");

    // Every place combo offers the same eleven labels, in this order.
    const QStringList labels = {"1", "2", "3", "4", "3-4", "5-6", "5-8", "7-8", "9-12", "9-16", "13-16"};
    // The default places run from 1 down to "9-16", and their percents 50 + 30 + 20 make 100.
    const char* places[] = {"1", "2", "3", "4", "5-6", "7-8", "9-12", "9-16"};
    const char* percents[] = {"50", "30", "20", "0", "0", "0", "0", "0"};
    for (int r = 0; r < kPayoutRows; ++r) {
        QStringList items;
        for (int i = 0; i < place(r)->count(); ++i)
            items << place(r)->itemText(i);
        EXPECT_EQ(items, labels) << r;
        EXPECT_EQ(place(r)->currentText(), places[r]) << r;
        EXPECT_EQ(text(QStringLiteral("txtPercent(%1)").arg(r)), percents[r]) << r;
        EXPECT_EQ(payout(r), "") << r;
    }
    // Row 7's "9-16" is item 9 of the label list, counting from 0.
    EXPECT_EQ(place(7)->currentIndex(), 9);
    const std::pair<const char*, const char*> buttons[] = {
        {"calculateButton", "&Calculate"}, {"applyButton", "&Apply to Chart"}, {"closeButton", "&Close"}};
    // The captions keep their "&" shortcut markers.
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(dlg->findChild<QPushButton*>(name)->text(), caption);
}

TEST_F(PayoutDialogTest, CalculateFillsPursesPayoutsAndTotals)
{
    // Each case lists the fields to type, whether the house takes a fixed amount, any place
    // changes, and then the expected purses, payouts and totals.
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QString>> fields;
        bool houseAmount;
        std::vector<std::pair<int, QString>> places;
        const char* gross;
        const char* total;
        std::array<const char*, kPayoutRows> payouts;
        const char* totalPercent;
        const char* totalPayout;
    };
    const std::vector<std::pair<QString, QString>> example = {
        {"txtPlayers", "16"}, {"txtEntryFee", "20"}, {"txtAdded", "100"}, {"txtPercentHouse", "10"}};
    // Worked cases. In "example", 420 − 42 = 378, and 50/30/20 % give $189.00, $113.40 and $75.60.
    // In "3-4 shares", 20 % = 75.60 is split over two places, giving $37.80 each. In "9-16", 10 ×
    // 100 = 1000; 16 % = 160 over eight places gives $20.00, and the total counts it per place:
    // 840 + 8 × 20 = $1,000.00. In "house amount", 420 − 70 = 350. In "house above purse", 40 −
    // 100 = −60, and negative amounts show in parentheses.
    const Case cases[] = {
        {"example",
         example,
         false,
         {},
         "420",
         "378",
         {"$189.00", "$113.40", "$75.60", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00"},
         "100",
         "$378.00"},
        {"3-4 shares",
         example,
         false,
         {{2, "3-4"}},
         "420",
         "378",
         {"$189.00", "$113.40", "$37.80", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00"},
         "100",
         "$378.00"},
        {"all zero",
         {},
         false,
         {},
         "0",
         "0",
         {"$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00"},
         "100",
         "$0.00"},
        {"9-16",
         {{"txtPlayers", "10"},
          {"txtEntryFee", "100"},
          {"txtPercent(0)", "84"},
          {"txtPercent(1)", "0"},
          {"txtPercent(2)", "0"},
          {"txtPercent(7)", "16"}},
         false,
         {},
         "1000",
         "1000",
         {"$840.00", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "$20.00"},
         "100",
         "$1,000.00"},
        {"house amount",
         {example[0], example[1], example[2], {"txtPercentHouse", "90"}, {"txtMoneyHouse", "70"}},
         true,
         {},
         "420",
         "350",
         {"$175.00", "$105.00", "$70.00", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00"},
         "100",
         "$350.00"},
        {"house above purse",
         {{"txtPlayers", "4"}, {"txtEntryFee", "10"}, {"txtMoneyHouse", "100"}},
         true,
         {},
         "40",
         "-60",
         {"($30.00)", "($18.00)", "($12.00)", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00"},
         "100",
         "($60.00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        for (const auto& [name, value] : c.fields)
            type(name, value);
        // Switches the house cut from a percentage to the fixed money field.
        if (c.houseAmount)
            dlg->findChild<QRadioButton*>("amountOption")->click();
        for (const auto& [r, label] : c.places)
            place(r)->setCurrentText(label);
        press("calculateButton");
        EXPECT_EQ(text("txtGrossPurse"), c.gross);
        EXPECT_EQ(text("txtTotalPurse"), c.total);
        for (int r = 0; r < kPayoutRows; ++r)
            EXPECT_EQ(payout(r), QString::fromUtf8(at(c.payouts, r))) << "row " << r;
        EXPECT_EQ(text("txtPercentTotal"), c.totalPercent);
        EXPECT_EQ(text("txtPayoutTotal"), QString::fromUtf8(c.totalPayout));
        // The field of the option not chosen keeps its text.
        for (const auto& [name, value] : c.fields)
            EXPECT_EQ(text(name), value) << name.toStdString();
    }
    // Every case types digits only, so no message may appear.
    EXPECT_TRUE(prompter.asked.empty());
}

// Row 3 has no percentage, so its typed $1,000.00 stays. As "5-8" it covers four places, and the
// payout total counts it four times: 378 + 4 × 1000 = $4,378.00. The empty percentage adds nothing
// to the 100.
TEST_F(PayoutDialogTest, EmptyPercentageKeepsTheRowsPayoutAndTotalReadsItBack)
{
    open();
    example();
    type("txtPercent(3)", "");
    type("txtPayout(3)", "$1,000.00");
    place(3)->setCurrentText("5-8");
    press("calculateButton");
    EXPECT_EQ(payout(3), "$1,000.00");
    EXPECT_EQ(text("txtPercentTotal"), "100");
    EXPECT_EQ(text("txtPayoutTotal"), "$4,378.00");
}

TEST_F(PayoutDialogTest, LeavingAnInputChecksItHoldsOnlyDigits)
{
    // Leaving a field with an empty text puts "0" back without a message, and "007" is kept as
    // typed. A dot, sign, comma, space or letter resets the field to "0", shows one message and
    // keeps the focus in the field.
    const struct {
        const char* field;
        const char* typed;
        bool rejected;
        const char* after;
    } cases[] = {
        {"txtEntryFee", "", false, "0"},       {"txtEntryFee", "12.50", true, "0"},
        {"txtPlayers", "007", false, "007"},   {"txtPlayers", "-5", true, "0"},
        {"txtAdded", "1,000", true, "0"},      {"txtMoneyHouse", "1 000", true, "0"},
        {"txtPercentHouse", "abc", true, "0"}, {"txtPercent(6)", "12.5", true, "0"},
        {"txtPercent(0)", "", false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.typed + "\"");
        open();
        // Cleared so only messages from this case count.
        prompter.asked.clear();
        QLineEdit* f = field(c.field);
        f->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        f->setText(c.typed);
        leaveFor(place(0));
        EXPECT_EQ(f->text(), c.after);
        if (c.rejected) {
            ASSERT_EQ(prompter.asked.size(), 1u);
            EXPECT_EQ(prompter.asked[0].title, "Quillon");
            EXPECT_EQ(prompter.asked[0].text, "You can only enter numbers into this field.");
            // The rejected field takes the focus back instead of letting it move on to the place
            // combo.
            EXPECT_EQ(QApplication::focusWidget(), f);
        } else {
            EXPECT_TRUE(prompter.asked.empty());
            EXPECT_EQ(QApplication::focusWidget(), place(0));
        }
    }
}

// Return in a field being typed first runs the field's check. A rejected field stops the
// calculation.
TEST_F(PayoutDialogTest, CalculateByKeyboardChecksTheFieldStillBeingTyped)
{
    open();
    example();
    QLineEdit* f = field("txtEntryFee");
    f->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    f->setText("12.50");
    QTest::keyClick(f, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, "You can only enter numbers into this field.");
    EXPECT_EQ(f->text(), "0");
    EXPECT_EQ(QApplication::focusWidget(), f);
    EXPECT_EQ(text("txtGrossPurse"), "0");  // nothing calculated from a rejected field

    QTest::keyClick(f, Qt::Key_Return);  // now Enter calculates, as the default button
    // With the fee reset to 0: 16 × 0 + 100 added gives a gross purse of 100.
    EXPECT_EQ(text("txtGrossPurse"), "100");
    EXPECT_EQ(prompter.asked.size(), 1u);
}

TEST_F(PayoutDialogTest, InputsTakeTheirDigitsTypedOrPastedAndSaySoBeyond)
{
    // Amount fields take up to 5 digits (99999) and percentage fields up to 3 (999); one digit
    // more is refused.
    const char* const amounts[] = {"txtPlayers", "txtEntryFee", "txtAdded", "txtMoneyHouse"};
    const char* const percents[] = {"txtPercentHouse", "txtPercent(0)", "txtPercent(7)"};
    struct Case {
        const char* field;
        QString value;
        bool pasted;
        bool refused;
    };
    std::vector<Case> cases;
    for (bool pasted : {false, true}) {
        for (const char* f : amounts) {
            cases.push_back({f, "99999", pasted, false});
            cases.push_back({f, "100000", pasted, true});
            // Twenty nines are more than a 64-bit integer can hold, yet this must still get the
            // same limit message.
            cases.push_back({f, QString(20, '9'), pasted, true});
        }
        for (const char* f : percents) {
            cases.push_back({f, "999", pasted, false});
            cases.push_back({f, "1000", pasted, true});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + (c.pasted ? " pasted " : " typed ") + c.value.toStdString());
        open();
        prompter.asked.clear();
        QLineEdit* f = field(c.field);
        f->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // With the default "0" selected, the typed or pasted text replaces it instead of being
        // added to it.
        f->selectAll();
        if (c.pasted) {
            QApplication::clipboard()->setText(c.value);
            f->paste();
        } else {
            QTest::keyClicks(f, c.value);
        }
        // Nothing is cut short on the way in: the whole number is there to be judged.
        EXPECT_EQ(f->text(), c.value);
        leaveFor(place(0));
        if (c.refused) {
            ASSERT_EQ(prompter.asked.size(), 1u);
            EXPECT_EQ(prompter.asked[0].text, inputLimitText());
            EXPECT_EQ(f->text(), "0");
            EXPECT_EQ(QApplication::focusWidget(), f);
        } else {
            EXPECT_TRUE(prompter.asked.empty());
            EXPECT_EQ(f->text(), c.value);
        }
    }
    // A single message text names both limits, whichever field was refused.
    EXPECT_TRUE(inputLimitText().contains("at most 5 digits")) << inputLimitText().toStdString();
    EXPECT_TRUE(inputLimitText().contains("at most 3 digits")) << inputLimitText().toStdString();
}

// As with non-digits, Return with six digits in the field being typed refuses it, resets it to "0"
// and calculates nothing.
TEST_F(PayoutDialogTest, CalculateRefusesTooManyDigitsInTheFieldBeingTyped)
{
    open();
    example();
    QLineEdit* f = field("txtAdded");
    f->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    f->setText("123456");
    QTest::keyClick(f, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, inputLimitText());
    EXPECT_EQ(f->text(), "0");
    EXPECT_EQ(text("txtGrossPurse"), "0");
}

TEST_F(PayoutDialogTest, AtTheLimitsEveryFigureIsExactToTheCentAndWithoutExponent)
{
    // Gross purse 99999 × 99999 = 9,999,800,001. Worked out by hand, to the cent:
    //   999 % of it:             99,898,002,009.99
    //   1 % over 8 players:      12,499,750.00125 -> 12,499,750.00
    //   4 % over 8 players:      49,999,000.005   -> 49,999,000.01 (a half, away from zero)
    //   Total Payout:            99,898,002,009.99 + 8 × 12,499,750.00 + 8 × 49,999,000.01
    open();
    type("txtPlayers", "99999");
    type("txtEntryFee", "99999");
    type("txtAdded", "0");
    type("txtPercentHouse", "0");
    // Rows 1 and 2 become "9-16" below, so their 1 % and 4 % are each spread over eight places.
    const int percents[kPayoutRows] = {999, 1, 4, 0, 0, 0, 0, 0};
    for (int r = 0; r < kPayoutRows; ++r)
        type(QStringLiteral("txtPercent(%1)").arg(r), QString::number(percents[r]));
    place(1)->setCurrentText("9-16");
    place(2)->setCurrentText("9-16");
    press("calculateButton");
    EXPECT_EQ(text("txtGrossPurse"), "9999800001");
    EXPECT_EQ(text("txtTotalPurse"), "9999800001");
    EXPECT_EQ(payout(0), "$99,898,002,009.99");
    EXPECT_EQ(payout(1), "$12,499,750.00");
    EXPECT_EQ(payout(2), "$49,999,000.01");
    // 999 + 1 + 4 = 1004.
    EXPECT_EQ(text("txtPercentTotal"), "1004");
    // 99,898,002,009.99 + 99,998,000.00 + 399,992,000.08 = 100,397,992,010.07, so the total adds
    // the rounded cents per place.
    EXPECT_EQ(text("txtPayoutTotal"), "$100,397,992,010.07");

    // The most negative purse there is: a 999 % house fee on the largest gross purse.
    type("txtAdded", "99999");
    type("txtPercentHouse", "999");
    press("calculateButton");
    // 9,999,800,001 + 99,999 added = 9,999,900,000.
    EXPECT_EQ(text("txtGrossPurse"), "9999900000");
    // 9,999,900,000 − 999 % of it (99,899,001,000) = −89,899,101,000.
    EXPECT_EQ(text("txtTotalPurse"), "-89899101000");
    for (const char* name : {"txtGrossPurse", "txtTotalPurse", "txtPercentTotal", "txtPayoutTotal", "txtPayout(0)",
                             "txtPayout(1)", "txtPayout(2)", "txtPayout(7)"}) {
        // Lower-cased, so exponent, infinity and NaN texts are caught whatever their case.
        const QString t = text(name).toLower();
        EXPECT_FALSE(t.contains('e') || t.contains("inf") || t.contains("nan")) << name << ": " << t.toStdString();
    }
}

// Tab and a mouse click must each select all of a field's text.
TEST_F(PayoutDialogTest, EnteringAnInputSelectsItsWholeText)
{
    open();
    for (const char* name : {"txtPlayers", "txtEntryFee", "txtAdded", "txtPercentHouse", "txtMoneyHouse",
                             "txtPercent(0)", "txtPercent(7)"}) {
        QLineEdit* f = field(name);
        f->setText("123");
        leaveFor(place(0));
        leaveFor(f);
        EXPECT_EQ(f->selectedText(), "123") << name << " by Tab";
        leaveFor(place(0));
        // The click lands inside the text, near its left edge at half height; the whole text must
        // still end up selected.
        QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(3, f->height() / 2));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f);
        EXPECT_EQ(f->selectedText(), "123") << name << " by click";
    }
}

TEST_F(PayoutDialogTest, ApplyPaysEachPlaceRowByItsPlace)
{
    const struct {
        const char* templ;
        std::vector<std::pair<int, const char*>> places;  // calculator rows given another place
        std::vector<const char*> payouts;  // txtPayout(1) upward
    } cases[] = {
        // "3" covers no "3-4" row; the rows nobody covers get 0.00.
        {"frm16se", {}, {"$189.00", "$113.40", "0.00", "0.00"}},
        // Both "3-4" rows take the one calculator row's amount.
        {"frm16se", {{2, "3-4"}}, {"$189.00", "$113.40", "$37.80", "$37.80"}},
        // Both "5-6" rows get the "5-6" amount, not the second one nothing.
        {"frm16de", {}, {"$189.00", "$113.40", "$75.60", "$0.00", "$0.00", "$0.00"}},
        // "5-8" covers "5-6" and "7-8"; nothing covers "9-12" and "13-16" once those rows are gone.
        {"frm64de",
         {{4, "5-8"}, {5, "1"}, {6, "1"}, {7, "1"}},
         {"$189.00", "$113.40", "$75.60", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "0.00", "0.00", "0.00", "0.00",
          "0.00", "0.00", "0.00", "0.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templ);
        open(c.templ);
        const ChartTemplate& t = chart->chartTemplate();
        // The expected list has one entry per payout slot of the template.
        ASSERT_EQ(t.array(t.idPayout).size(), static_cast<int>(c.payouts.size()));
        // Marks in every payout row, so a row left alone shows up.
        for (int i = 1; i <= t.placeRows; ++i)
            chart->setText(t.idPayout, i, "old");
        // A copy of the chart, kept so that every other array and detail can be compared after
        // Apply.
        const ChartModel before = *chart;
        // Counts the applied emissions; exactly one is expected per Apply.
        QSignalSpy spy(dlg.get(), &PayoutDialog::applied);

        example();
        for (const auto& [row, label] : c.places)
            place(row)->setCurrentText(label);
        press("calculateButton");
        press("applyButton");

        EXPECT_EQ(spy.count(), 1);
        for (size_t i = 0; i < c.payouts.size(); ++i)
            EXPECT_EQ(slot("txtPayout", static_cast<int>(i) + 1), c.payouts[i]) << "row " << i + 1;
        // Nothing else of the chart changes.
        for (int a = 0; a < static_cast<int>(t.arrays.size()); ++a) {
            if (a == t.idPayout)
                continue;
            for (int index : t.array(a).indices)
                EXPECT_EQ(chart->text(a, index), before.text(a, index)) << t.array(a).name << "(" << index << ")";
        }
        for (int d = 0; d < kDetailCount; ++d)
            EXPECT_EQ(chart->detail(Detail(d)), before.detail(Detail(d)));
    }
}

TEST_F(PayoutDialogTest, TwoRowsOfDifferentAmountsForOnePlaceTheFirstWinsAndTheDialogSaysSo)
{
    open("frm32se");  // places 1, 2, 3-4, 3-4, 5-8 x4
    example();
    place(2)->setCurrentText("3-4");
    place(3)->setCurrentText("3-4");
    type("txtPercent(2)", "10");
    type("txtPercent(3)", "20");
    press("calculateButton");
    press("applyButton");
    // The first "3-4" row wins for both chart rows: 10 % of 378 = 37.80, split over two places,
    // gives $18.90. The second row's 20 % is ignored.
    EXPECT_EQ(slot("txtPayout", 3), "$18.90");
    EXPECT_EQ(slot("txtPayout", 4), "$18.90");
    // The conflict message is the last one shown.
    ASSERT_FALSE(prompter.asked.empty());
    EXPECT_EQ(prompter.asked.back().text,
              "More than one row of the calculator pays place 3-4; the chart took the first of them.");
}

TEST_F(PayoutDialogTest, OpensWithTheChartsPlayersAndEntryFeeWhenWholeNumbers)
{
    const struct {
        const char* players;
        const char* entry;
        const char* shownPlayers;
        const char* shownEntry;
    } cases[] = {
        {"57", "$20.00", "57", "20"},
        {"12", "15", "12", "15"},
        {"", "$7.50", "0", "0"},
        {"many", "$ 10", "0", "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.players) + " / " + c.entry);
        // The dialog is dropped before its chart is replaced.
        dlg.reset();
        chart = std::make_unique<ChartModel>(*TemplateCatalog::byName("frm64de"));
        chart->setDetail(Detail::Players, c.players);
        chart->setDetail(Detail::EntryFee, c.entry);
        // The dialog reads the chart's details only when wholeAmount accepts them. "$20.00" shows
        // as 20 and "$ 10" as 10, while "", "many" and "$7.50" leave "0".
        dlg = std::make_unique<PayoutDialog>(PayoutChart::of(*chart));
        EXPECT_EQ(text("txtPlayers"), c.shownPlayers);
        EXPECT_EQ(text("txtEntryFee"), c.shownEntry);
    }
}

TEST_F(PayoutDialogTest, TotalPercentOtherThanAHundredIsToldNotRefused)
{
    open("frm16de");
    example();
    // A label, not a message box: the dialog warns without stopping the user.
    auto* warning = dlg->findChild<QLabel*>("percentWarning");
    ASSERT_NE(warning, nullptr);
    press("calculateButton");
    EXPECT_FALSE(warning->isVisible()) << "the defaults add up to 100";
    // 40 + 30 + 20 = 90, which is not 100, so the warning shows.
    type("txtPercent(0)", "40");
    press("calculateButton");
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(text("txtPercentTotal"), "90");
    press("applyButton");
    // 40 % of 378 = 151.20, and Apply still writes it.
    EXPECT_EQ(slot("txtPayout", 1), "$151.20") << "applied all the same";
}

TEST_F(PayoutDialogTest, ApplyCopiesWhatThePayoutsShow)
{
    open("frm32se");
    for (int i = 1; i <= 8; ++i)
        chart->setText(chart->chartTemplate().idPayout, i, "old");

    // Before any Calculate every payout is empty.
    press("applyButton");
    // Before any Calculate every payout is empty, which covers nothing, so each slot gets "0.00"
    // in place of the "old" mark.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(slot("txtPayout", i), "0.00") << i;

    example();
    press("calculateButton");
    // Payout fields are copied as typed, not re-read: "Trophy" and "  $5 " with their spaces reach
    // the chart unchanged.
    type("txtPayout(1)", "Trophy");
    type("txtPayout(2)", "");
    type("txtPayout(7)", "  $5 ");
    // frm32se's places are 1, 2, 3-4, 3-4, 5-8 x4: the last calculator row, made "5-8", pays
    // "  $5 "; the "3" and "4" rows cover no chart row.
    place(7)->setCurrentText("5-8");
    press("applyButton");
    // Row 1 ("2") pays "Trophy". Slots 3 and 4 ("3-4") stay "0.00" because the "3" and "4" rows
    // each cover only part of that range. All four "5-8" slots take "  $5 ".
    const char* expected[] = {"$189.00", "Trophy", "0.00", "0.00", "  $5 ", "  $5 ", "  $5 ", "  $5 "};
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(slot("txtPayout", i), expected[i - 1]) << i;
}

TEST_F(PayoutDialogTest, WithoutAChartApplyDoesNothingAndCloseDiscards)
{
    open();
    QSignalSpy spy(dlg.get(), &PayoutDialog::applied);
    example();
    press("calculateButton");
    press("applyButton");
    // Without a chart, Apply emits nothing and does not close the dialog.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(dlg->isVisible());

    open("frm16se");
    QSignalSpy spyChart(dlg.get(), &PayoutDialog::applied);
    example();
    press("calculateButton");
    // Close rejects the dialog without applying, so the fresh chart's payout slots keep "0.00".
    press("closeButton");
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(spyChart.count(), 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(slot("txtPayout", i), "0.00");
}
