// SPDX-License-Identifier: GPL-3.0-or-later
#include "payoutdialog/payoutdialog.h"

#include "engine/chartmodel.h"
#include "engine/indexing.h"
#include "payout/payouttext.h"
#include "payout/placepayouts.h"
#include "ui/prompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace quillon {
namespace {

// The text is only marked for translation here. checkInput translates it with tr(), whose context
// must match the one named here.
const char* const kNumbersOnly = QT_TRANSLATE_NOOP("quillon::PayoutDialog",
                                                   "You can only enter numbers into this field.");

double wholeNumber(const QLineEdit* field)
{
    // The inputs hold digits only (or nothing, which counts as zero).
    return field->text().isEmpty() ? 0.0 : field->text().toDouble();
}

QLabel* heading(const QString& text)
{
    auto* l = new QLabel(text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

// Players or entry fee that do not parse, or whose digits exceed the amount limit, stay unknown.
// For example, 123456 has 6 digits against kAmountDigits 5, so the dialog then shows "0" instead
// of a number it would refuse.
PayoutChart PayoutChart::of(const ChartModel& chart)
{
    PayoutChart out;
    // Larger than the calculator takes is as good as unknown.
    const auto fits = [](std::optional<long long> v) {
        return v && std::to_string(*v).size() <= static_cast<size_t>(maxDigits(PayoutInputKind::Amount)) ? v
                                                                                                         : std::nullopt;
    };
    out.players = fits(wholeAmount(chart.detail(Detail::Players)));
    out.entryFee = fits(wholeAmount(chart.detail(Detail::EntryFee)));
    out.placeLabels = chart.chartTemplate().placeLabels;
    return out;
}

// Each input starts at "0" unless the chart knows the value. Example: a chart with 24 players and
// an unreadable entry fee opens with "24" and "0".
PayoutDialog::PayoutDialog(const std::optional<PayoutChart>& chart, QWidget* parent) : QDialog(parent), m_chart(chart)
{
    setObjectName("payoutDialog");
    setWindowTitle(tr("Payout Calculator"));
    setModal(true);

    auto* purse = new QGridLayout;
    const auto known = [](const std::optional<long long>& v) { return v ? QString::number(*v) : QStringLiteral("0"); };
    m_players = inputField("txtPlayers", chart ? known(chart->players) : QStringLiteral("0"));
    m_entryFee = inputField("txtEntryFee", chart ? known(chart->entryFee) : QStringLiteral("0"));
    m_added = inputField("txtAdded", "0");
    m_grossPurse = outputField("txtGrossPurse");
    m_totalPurse = outputField("txtTotalPurse");
    // The captions sit beside the fields, not as their buddies: a screen reader needs the names.
    m_players->setAccessibleName(tr("Number of players"));
    m_entryFee->setAccessibleName(tr("Entry fee"));
    m_added->setAccessibleName(tr("Added money"));
    m_grossPurse->setAccessibleName(tr("Gross purse"));
    m_totalPurse->setAccessibleName(tr("Total purse"));
    purse->addWidget(new QLabel(tr("# of Players:")), 0, 0);
    purse->addWidget(m_players, 0, 1);
    purse->addWidget(new QLabel(tr("Entry Fee:")), 1, 0);
    purse->addWidget(m_entryFee, 1, 1);
    purse->addWidget(new QLabel(tr("Added Money:")), 2, 0);
    purse->addWidget(m_added, 2, 1);
    // Column 2 holds no widget; it is a 16-pixel gap between the inputs and the results.
    purse->setColumnMinimumWidth(2, 16);
    purse->addWidget(new QLabel(tr("Gross Purse:")), 0, 3);
    purse->addWidget(m_grossPurse, 0, 4);
    purse->addWidget(new QLabel(tr("Total Purse:")), 1, 3);
    purse->addWidget(m_totalPurse, 1, 4);

    m_optionPercent = new QRadioButton("%");
    m_optionPercent->setObjectName("percentOption");
    m_optionMoney = new QRadioButton("$");
    m_optionMoney->setObjectName("amountOption");
    m_optionPercent->setChecked(true);
    m_percentHouse = inputField("txtPercentHouse", "0");
    m_moneyHouse = inputField("txtMoneyHouse", "0");
    m_optionPercent->setAccessibleName(tr("House fee as a percentage"));
    m_optionMoney->setAccessibleName(tr("House fee as an amount"));
    m_percentHouse->setAccessibleName(tr("House fee percentage"));
    m_moneyHouse->setAccessibleName(tr("House fee amount"));
    auto* house = new QHBoxLayout;
    house->addWidget(m_optionPercent);
    house->addWidget(m_percentHouse);
    house->addSpacing(12);
    house->addWidget(m_optionMoney);
    house->addWidget(m_moneyHouse);
    house->addStretch();
    purse->addWidget(new QLabel(tr("House Fee:")), 3, 0);
    // The house row spans columns 1 to 4, so its two choices run under both the inputs and the
    // results.
    purse->addLayout(house, 3, 1, 1, 4);

    auto* prizes = new QGridLayout;
    prizes->addWidget(heading(tr("Place")), 0, 0);
    prizes->addWidget(heading(tr("Percentage")), 0, 1);
    prizes->addWidget(heading(tr("Payout")), 0, 2);
    QStringList labels;
    // Every row's combo offers the same full list of places, in kPayoutPlaces order.
    for (const PayoutPlace& p : kPayoutPlaces)
        labels << QString::fromUtf8(p.label.data(), static_cast<qsizetype>(p.label.size()));
    const auto defaults = defaultPayoutRows();
    for (int r = 0; r < kPayoutRows; ++r) {
        const PayoutRow& d = at(defaults, r);
        auto* place = new QComboBox;
        place->setObjectName(QStringLiteral("place%1").arg(r));
        place->addItems(labels);
        // Each row selects its default place by text, so the labels built above must contain the
        // default row's place string.
        place->setCurrentIndex(static_cast<int>(labels.indexOf(QString::fromStdString(d.place))));
        at(m_place, r) = place;
        // The row's default percentage, written without trailing zeros; a default with no
        // percentage shows 0.
        at(m_percent, r) = inputField(qPrintable(QStringLiteral("txtPercent(%1)").arg(r)),
                                      plainNumber(d.percent.value_or(0)));
        // Payouts stay editable: whatever they show is what Apply copies.
        auto* payout = new QLineEdit;
        payout->setObjectName(QStringLiteral("txtPayout(%1)").arg(r));
        payout->setAlignment(Qt::AlignRight);
        at(m_payout, r) = payout;
        place->setAccessibleName(tr("Place, row %1").arg(r + 1));
        at(m_percent, r)->setAccessibleName(tr("Percentage, row %1").arg(r + 1));
        payout->setAccessibleName(tr("Payout, row %1").arg(r + 1));
        prizes->addWidget(place, r + 1, 0);
        prizes->addWidget(at(m_percent, r), r + 1, 1);
        prizes->addWidget(payout, r + 1, 2);
    }
    m_percentTotal = outputField("txtPercentTotal");
    m_payoutTotal = outputField("txtPayoutTotal");
    m_percentTotal->setAccessibleName(tr("Total percentage"));
    m_payoutTotal->setAccessibleName(tr("Total payout"));
    // The total is kept as narrow as a row's percentage field, which inputField limits to 90
    // pixels.
    m_percentTotal->setMaximumWidth(m_percent[0]->maximumWidth());
    // Grid rows after the places: kPayoutRows+1 is a 6-pixel gap, +2 holds the captions, +3 the
    // totals and +4 the warning across all three columns.
    prizes->setRowMinimumHeight(kPayoutRows + 1, 6);
    prizes->addWidget(new QLabel(tr("Total %")), kPayoutRows + 2, 1);
    prizes->addWidget(new QLabel(tr("Total Payout")), kPayoutRows + 2, 2);
    prizes->addWidget(m_percentTotal, kPayoutRows + 3, 1);
    prizes->addWidget(m_payoutTotal, kPayoutRows + 3, 2);
    prizes->setColumnStretch(2, 1);
    // Told, never refused: a director may keep part of the purse back on purpose.
    m_percentWarning = new QLabel(tr("Total % is not 100."));
    m_percentWarning->setObjectName("percentWarning");
    m_percentWarning->setStyleSheet("color: #b00000");
    m_percentWarning->setVisible(false);
    prizes->addWidget(m_percentWarning, kPayoutRows + 4, 0, 1, 3);

    auto* calc = new QPushButton(tr("&Calculate"));
    calc->setObjectName("calculateButton");
    // Calculate is the default, so Enter in any field runs it. Apply and Close are not
    // auto-default, so focusing them does not take Enter away from Calculate.
    calc->setDefault(true);
    auto* apply = new QPushButton(tr("&Apply to Chart"));
    apply->setObjectName("applyButton");
    apply->setAutoDefault(false);
    auto* close = new QPushButton(tr("&Close"));
    close->setObjectName("closeButton");
    close->setAutoDefault(false);
    connect(calc, &QPushButton::clicked, this, &PayoutDialog::calculate);
    connect(apply, &QPushButton::clicked, this, &PayoutDialog::applyToChart);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(calc, QDialogButtonBox::ActionRole);
    buttons->addButton(apply, QDialogButtonBox::ActionRole);
    buttons->addButton(close, QDialogButtonBox::RejectRole);

    auto* top = new QVBoxLayout(this);
    top->addLayout(purse);
    top->addSpacing(10);
    top->addLayout(prizes);
    top->addSpacing(10);
    top->addWidget(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);
}

// Installing the dialog as event filter is what routes each input's focus changes through
// eventFilter and so through checkInput.
QLineEdit* PayoutDialog::inputField(const char* name, const QString& text)
{
    auto* f = new QLineEdit(text);
    f->setObjectName(name);
    f->setAlignment(Qt::AlignRight);
    f->setMaximumWidth(90);
    // No maximum length: it would cut a pasted number short without a word. Too many
    // digits are refused with a message when the field is left, as other characters are.
    f->installEventFilter(this);
    return f;
}

// ClickFocus keeps the result out of the Tab order, but a click can still focus it for selecting
// and copying.
QLineEdit* PayoutDialog::outputField(const char* name)
{
    auto* f = new QLineEdit("0");
    f->setObjectName(name);
    f->setAlignment(Qt::AlignRight);
    f->setReadOnly(true);
    f->setFocusPolicy(Qt::ClickFocus);
    // Shaded, so results do not look like something to type into.
    QPalette p = f->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    f->setPalette(p);
    return f;
}

// Only the five purse and house inputs and the row percentages count. Payout fields are never
// checked or reset, so any text typed into them survives.
bool PayoutDialog::isInputField(QObject* o) const
{
    if (o == m_players || o == m_entryFee || o == m_added || o == m_percentHouse || o == m_moneyHouse)
        return true;
    return std::find(m_percent.begin(), m_percent.end(), o) != m_percent.end();
}

// Every event still goes on to QDialog::eventFilter, and its result is returned, so the field
// itself still receives focus events.
bool PayoutDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (!isInputField(watched))
        return QDialog::eventFilter(watched, event);
    auto* field = static_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::FocusIn) {
        // Deferred, or the click that brought the focus would place the cursor over it.
        QTimer::singleShot(0, field, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup is not leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // An emptied field becomes "0" on leaving, so no message is raised for it.
            if (field->text().isEmpty())
                field->setText("0");
            else
                checkInput(field);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Percent fields (the house percentage and every row percentage) allow kPercentDigits, 3 digits;
// all others allow kAmountDigits, 5.
PayoutInputKind PayoutDialog::kindOf(const QLineEdit* field) const
{
    const bool percent = field == m_percentHouse ||
        std::find(m_percent.begin(), m_percent.end(), field) != m_percent.end();
    return percent ? PayoutInputKind::Percent : PayoutInputKind::Amount;
}

// Characters are tested before length. "12a" gets the numbers-only message, and "123456" in # of
// Players gets the limit message. An empty text passes both tests.
bool PayoutDialog::checkInput(QLineEdit* field)
{
    if (!isDigitsOnly(field->text())) {
        rejectInput(field, tr(kNumbersOnly));
        return false;
    }
    if (!fitsInputLimit(field->text(), kindOf(field))) {
        rejectInput(field, inputLimitText());
        return false;
    }
    return true;
}

void PayoutDialog::rejectInput(QLineEdit* field, const QString& why)
{
    // The field falls back at once, so a button pressed on the way out already sees "0";
    // the message waits until that press is over, so no button is left half pressed.
    field->setText("0");
    QPointer<QLineEdit> guard(field);
    QMetaObject::invokeMethod(
        this,
        [this, guard, why] {
            // The guard is null if the field was destroyed before the queued call ran. A dialog
            // already closed by then shows no message.
            if (!guard || !isVisible())
                return;
            Prompter::instance().message(this, kProgramTitle, why, Prompter::Icon::Information);
            // Focus returns to the refused field, which fires FocusIn again and so selects its
            // "0".
            guard->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

// Any field emptied and not yet left reads as 0 here, through wholeNumber.
PayoutInput PayoutDialog::input() const
{
    PayoutInput in;
    in.players = wholeNumber(m_players);
    in.entryFee = wholeNumber(m_entryFee);
    in.added = wholeNumber(m_added);
    // Only the radio button decides which house figure applies; both figures are passed on as they
    // stand.
    in.house = m_optionMoney->isChecked() ? HouseFee::Amount : HouseFee::Percent;
    in.housePercent = wholeNumber(m_percentHouse);
    in.houseAmount = wholeNumber(m_moneyHouse);
    for (size_t r = 0; r < kPayoutRows; ++r) {
        in.rows[r].place = m_place[r]->currentText().toStdString();
        // An empty row percentage leaves the row's percent unset rather than 0. That is how
        // calculatePayoutTexts knows to keep the payout the row already shows.
        if (!m_percent[r]->text().isEmpty())
            in.rows[r].percent = wholeNumber(m_percent[r]);
    }
    return in;
}

void PayoutDialog::calculate()
{
    // Calculate by keyboard leaves the focus where it is, so the field being typed in has
    // not been checked yet.
    for (QLineEdit* f : {m_players, m_entryFee, m_added, m_percentHouse, m_moneyHouse})
        if (!checkInput(f))
            return;
    // The first refused field ends Calculate, with that field reset to "0" and the message still
    // queued, so nothing is recalculated from it.
    for (QLineEdit* f : m_percent)
        if (!checkInput(f))
            return;

    // The payouts as shown, including any typed by hand, so rows without a percentage keep them
    // and add them to Total Payout.
    std::array<QString, kPayoutRows> shown;
    for (size_t r = 0; r < kPayoutRows; ++r)
        shown[r] = m_payout[r]->text();
    const PayoutTexts t = calculatePayoutTexts(input(), shown);
    m_grossPurse->setText(t.grossPurse);
    m_totalPurse->setText(t.totalPurse);
    for (size_t r = 0; r < kPayoutRows; ++r)
        m_payout[r]->setText(t.payout[r]);
    m_percentTotal->setText(t.totalPercent);
    m_payoutTotal->setText(t.totalPayout);
    // A second calculation over the same input supplies the numeric total. It is compared with
    // exactly 100, so 50, 30 and 20 hide the warning while 50 and 30 show it.
    m_percentWarning->setVisible(calculatePayout(input()).totalPercent != 100.0);
}

void PayoutDialog::applyToChart()
{
    // With no chart, or a chart with no place rows, there is nothing to match against and nothing
    // is emitted.
    if (!m_chart || m_chart->placeLabels.empty())
        return;
    std::vector<CalculatorPayout> rows;
    for (size_t r = 0; r < kPayoutRows; ++r)
        rows.push_back({m_place[r]->currentText().toStdString(), m_payout[r]->text().toStdString()});
    const PlacePayouts matched = payoutsByPlace(m_chart->placeLabels, rows);
    QStringList amounts;
    for (const std::string& amount : matched.amounts)
        amounts << QString::fromStdString(amount);
    // The amounts go out before any message about conflicting rows, so that message only reports
    // which rows' amounts were used.
    emit applied(amounts);
    if (!matched.coveredTwice.empty()) {
        QStringList places;
        for (const std::string& label : matched.coveredTwice)
            places << QString::fromStdString(label);
        Prompter::instance().message(
            this, kProgramTitle,
            tr("More than one row of the calculator pays place %1; the chart took the first of them.")
                .arg(places.join(", ")),
            Prompter::Icon::Information);
    }
}

}  // namespace quillon
