// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartsurface.h"

#include "app/chartaccessibility.h"
#include "document/chartdocument.h"
#include "engine/chartlayout.h"
#include "engine/indexing.h"
#include "render/chartpainter.h"
#include "render/textfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

const ChartCell kDetailCells[kDetailCount] = {ChartCell::Players, ChartCell::TourneyName, ChartCell::Director,
                                              ChartCell::Date,    ChartCell::EntryFee,    ChartCell::Purse};

const char* const kDetailNames[kDetailCount] = {"txtPlayers", "txtTourneyName", "txtDirector",
                                                "txtDate",    "txtEntryFee",    "txtPurse"};
// Names give way to an ellipsis at last; counts and money never do.
const TextFit kDetailFits[kDetailCount] = {TextFit::Shrink, TextFit::Elide,  TextFit::Elide,
                                           TextFit::Elide,  TextFit::Shrink, TextFit::Shrink};

// An editable cell that, while nobody edits it, shows its text as the painted chart does:
// whole in a smaller size where it is too long, rather than scrolled out at one end.
class FittedField : public QLineEdit {
public:
    FittedField(TextFit fit, QWidget* parent) : QLineEdit(parent), m_fit(fit) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (hasFocus()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter p(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        drawFittedText(p, textArea(), static_cast<int>(alignment()), text(), m_fit);
    }

    bool event(QEvent* event) override
    {
        // A text shown smaller or cut has its whole self in a tooltip, as a slot's name has.
        if (event->type() == QEvent::ToolTip && !hasFocus()) {
            if (QFontMetricsF(font()).horizontalAdvance(text()) > textArea().width())
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QLineEdit::event(event);
    }

private:
    // Where QLineEdit itself puts the text: its contents, its margins and two pixels more.
    QRect textArea() const
    {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        return style()
            ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
            .marginsRemoved(textMargins())
            .adjusted(2, 1, -2, -1);
    }

    TextFit m_fit;
};

// The table count selector, drawn as the chart draws its fields: its arrow takes a square of
// its height, and its value the rest, whole at any zoom (the style's arrow keeps one size and
// would crowd the value out of a small box).
class FittedCombo : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyleOptionFrame panel;
        panel.initFrom(this);
        panel.rect = rect();
        panel.lineWidth = 1;
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
        const QRect all = rect().adjusted(1, 1, -1, -1);
        const int side = std::min(all.height(), all.width() / 3);
        const QRect arrow(all.right() - side + 1, all.top() + (all.height() - side) / 2, side, side);
        QStyleOption indicator;
        indicator.initFrom(this);
        indicator.rect = arrow.adjusted(side / 5, side / 5, -side / 5, -side / 5);
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &indicator, &p, this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        const QRect value(all.left() + 1, all.top(), arrow.left() - all.left() - 2, all.height());
        drawFittedText(p, value, Qt::AlignLeft, currentText(), TextFit::Shrink);
    }
};

}  // namespace

ChartSurface::ChartSurface(ChartDocument& document) : QWidget(nullptr), m_document(document)
{
    // Before anything asks for this widget's interface, or the default one would stay cached.
    installChartAccessibility();
    setObjectName("chartSurface");
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("quillon::ChartAccessibility", "Chart"));
    for (int d = 0; d < kDetailCount; ++d) {
        QLineEdit* f = makeField(kDetailNames[d], kDetailFits[d]);
        connect(f, &QLineEdit::textEdited, this,
                [this, d](const QString& s) { m_document.setDetail(static_cast<Detail>(d), s.toStdString()); });
        m_details.push_back(f);
    }
    buildPlaceFields();
    m_tableDesc = makeField("txtTableDesc", TextFit::Elide);
    connect(m_tableDesc, &QLineEdit::textChanged, this, [this](const QString& s) {
        if (m_syncing)
            return;
        m_document.setTableDescription(s.toStdString());
    });
    m_tables = new FittedCombo(this);
    m_tables->setObjectName("cmbTables");
    for (int i = 0; i <= 400; ++i)
        m_tables->addItem(QString::number(i));
    m_tables->setMaxVisibleItems(20);
    connect(m_tables, &QComboBox::currentTextChanged, this, [this](const QString& s) {
        if (m_syncing)
            return;
        m_document.setTableCount(s.toInt());
    });
    m_trackGames = new QCheckBox(this);
    m_trackGames->setObjectName("chkTrackGames");
    connect(m_trackGames, &QCheckBox::toggled, this, [this](bool on) {
        if (m_syncing)
            return;
        m_document.setTrackGames(on);
    });
    syncFromModel();
    syncGeometry();
    nameChartFields(*this);
    connect(&m_document, &ChartDocument::changed, this, [this] {
        syncFromModel();
        update();
        announceChartChanges(*this);
    });
    connect(&m_document, &ChartDocument::coloursChanged, this, qOverload<>(&QWidget::update));
    connect(&m_document, &ChartDocument::geometryChanged, this, &ChartSurface::syncGeometry);
    // Another chart type has other place rows.
    connect(&m_document, &ChartDocument::templateChanged, this, [this] {
        buildPlaceFields();
        syncFromModel();
        syncGeometry();
    });
}

void ChartSurface::buildPlaceFields()
{
    for (QLineEdit* f : m_finish)
        delete f;
    for (QLineEdit* f : m_payout)
        delete f;
    m_finish.clear();
    m_payout.clear();
    const ChartTemplate& t = m_document.model().chartTemplate();
    for (int row = 1; row <= t.placeRows; ++row) {
        // Who finished where and for how much is never cut.
        QLineEdit* name = makeField(QStringLiteral("txtPlayerFinish(%1)").arg(row), TextFit::Shrink);
        QLineEdit* money = makeField(QStringLiteral("txtPayout(%1)").arg(row), TextFit::Shrink);
        connect(name, &QLineEdit::textEdited, this,
                [this, row](const QString& s) { m_document.setPlace(row, s.toStdString()); });
        connect(money, &QLineEdit::textEdited, this,
                [this, row](const QString& s) { m_document.setPayout(row, s.toStdString()); });
        // Entering a place-row field selects its whole text.
        name->installEventFilter(this);
        money->installEventFilter(this);
        m_finish.push_back(name);
        m_payout.push_back(money);
        name->show();
        money->show();
    }
}

QLineEdit* ChartSurface::makeField(const QString& name, TextFit fit)
{
    auto* f = new FittedField(fit, this);
    // The keystrokes of one edit are one step of the history.
    connect(f, &QLineEdit::editingFinished, &m_document, &ChartDocument::finishEdit);
    f->setObjectName(name);
    f->setFrame(false);
    return f;
}

void ChartSurface::syncFromModel()
{
    m_syncing = true;
    const ChartModel& model = m_document.model();
    const ChartTemplate& t = model.chartTemplate();
    auto set = [](QLineEdit* f, const std::string& s) {
        const QString q = QString::fromStdString(s);
        if (f->text() != q)
            f->setText(q);
    };
    for (int d = 0; d < kDetailCount; ++d)
        set(at(m_details, d), model.detail(static_cast<Detail>(d)));
    for (int row = 1; row <= t.placeRows; ++row) {
        set(at(m_finish, row - 1), model.text(t.idFinish, row));
        set(at(m_payout, row - 1), model.text(t.idPayout, row));
    }
    set(m_tableDesc, model.tableDesc());
    m_tables->setCurrentText(QString::number(model.tableCount()));
    m_trackGames->setChecked(model.trackGames());
    m_syncing = false;
}

void ChartSurface::setZoom(double factor)
{
    if (factor <= 0 || !std::isfinite(factor) || factor == m_zoom)
        return;
    m_zoom = factor;
    syncGeometry();
}

QSize ChartSurface::chartSize() const { return ChartPainter::surfaceSize(m_document.model()); }

QRect ChartSurface::toWidget(const QRect& r) const
{
    // Edges are rounded one by one, so cells that touch on the chart touch at any zoom.
    auto at = [this](int v) { return static_cast<int>(std::lround(v * m_zoom)); };
    const int left = at(r.left());
    const int top = at(r.top());
    return QRect(left, top, at(r.left() + r.width()) - left, at(r.top() + r.height()) - top);
}

QPointF ChartSurface::toChart(const QPointF& p) const { return p / m_zoom; }

void ChartSurface::syncGeometry()
{
    const ChartModel& model = m_document.model();
    const ChartLayout& layout = model.layout();
    // Rounded up, so the chart's last pixels are never cut off; the rounding noise of the
    // factor adds no pixel.
    const QSize chart = chartSize();
    auto up = [this](int v) { return static_cast<int>(std::ceil(v * m_zoom - 1e-6)); };
    setFixedSize(up(chart.width()), up(chart.height()));
    QFont font = chartFont(model.font(), this);
    font.setPointSizeF(font.pointSizeF() * m_zoom);
    auto place = [&](QWidget* w, const TwipRect& r) {
        w->setGeometry(toWidget(twipsToPixels(r)));
        w->setFont(font);
    };
    for (int d = 0; d < kDetailCount; ++d)
        place(at(m_details, d), layout.cell(kDetailCells[d]));
    const ChartTemplate& t = model.chartTemplate();
    for (int row = 1; row <= t.placeRows; ++row) {
        place(at(m_finish, row - 1), layout.rect(t.idFinish, row));
        place(at(m_payout, row - 1), layout.rect(t.idPayout, row));
    }
    place(m_tableDesc, layout.cell(ChartCell::TableDesc));
    place(m_tables, layout.cell(ChartCell::Tables));
    place(m_trackGames, layout.cell(ChartCell::TrackGames));
    fitTrackGamesBox();
    orderTabs();
    update();
}

void ChartSurface::fitTrackGamesBox()
{
    // The style draws the tick box at one size: it follows the zoom, and fills its cell once the
    // chart font makes the cell larger still (asked of the surface: the box's own style answers
    // with its style sheet).
    const int native = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int zoomed = std::max(3, static_cast<int>(std::lround(native * m_zoom)));
    const int cell = std::min(m_trackGames->width(), m_trackGames->height()) - 2;
    const int side = std::max(zoomed, cell);
    m_trackGames->setStyleSheet(
        side == native ? QString() : QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(side));
}

void ChartSurface::setFoundSeats(const std::vector<SlotRef>& seats, int current)
{
    m_found = seats;
    m_foundCurrent = current;
    update();
}

QPoint ChartSurface::firstRoundTopLeft() const
{
    const ChartModel& model = m_document.model();
    const ChartLayout& layout = model.layout();
    const int idMain = model.chartTemplate().idMain;
    QRect round;
    for (int index : model.chartTemplate().array(idMain).indices)
        if (layout.hasRect(idMain, index))
            round |= twipsToPixels(layout.rect(idMain, index));
    if (round.isEmpty())
        return QPoint(0, 0);
    // With the match numbers and table labels around the column's first seats in view.
    const QPoint corner = toWidget(QRect(round.topLeft() - QPoint(16, 16), QSize(1, 1))).topLeft();
    return QPoint(std::max(0, corner.x()), std::max(0, corner.y()));
}

QPoint ChartSurface::slotCentre(int arrayId, int index) const { return slotRect(arrayId, index).center(); }

QRect ChartSurface::slotRect(int arrayId, int index) const
{
    return toWidget(twipsToPixels(m_document.model().layout().rect(arrayId, index)));
}

void ChartSurface::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The painter scales, not a picture of the chart, so texts and lines stay sharp at any
    // zoom. The exposed part is widened by a pixel for the rounding at the edges.
    p.scale(m_zoom, m_zoom);
    const QRectF exposed = event->rect();
    PaintOptions options;
    options.exposed = QRectF(toChart(exposed.topLeft()), toChart(exposed.bottomRight() + QPointF(1, 1)))
                          .toAlignedRect()
                          .adjusted(-1, -1, 1, 1);
    ChartPainter::paint(p, m_document.model(), options);
    // Outlines and rings are drawn in widget pixels, so they keep their width at every zoom.
    p.resetTransform();
    p.setBrush(Qt::NoBrush);
    for (size_t i = 0; i < m_found.size(); ++i) {
        // Amber edged in black shows on a dark ground and a light one. It keeps to the seat's
        // own edge, so the seat beside it and the match number above stay readable; the seat
        // Find is on is pointed at from the left as well.
        const QRect r = slotRect(m_found[i].array, m_found[i].index);
        p.setPen(QPen(Qt::black, 4));
        p.drawRect(r);
        p.setPen(QPen(QColor(255, 176, 0), 2));
        p.drawRect(r);
        if (static_cast<int>(i) == m_foundCurrent) {
            const int h = std::max(6, r.height());
            const QPoint tip(r.left() - 3, r.center().y());
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(255, 176, 0));
            p.drawPolygon(QPolygon({tip, tip + QPoint(-h, -h / 2), tip + QPoint(-h, h / 2)}));
            p.setBrush(Qt::NoBrush);
        }
    }
    if (m_focusSeat && hasFocus()) {
        // Seats of a match touch, and the match number sits just above: the ring keeps to the
        // seat's own top and bottom edge and stands out only at its ends, so no name or number
        // next to it is covered.
        const QRect r = slotRect(m_focusSeat->array, m_focusSeat->index);
        const QColor ring = palette().color(QPalette::Highlight);
        p.fillRect(QRect(r.left() - 4, r.top(), 4, r.height()), ring);
        p.fillRect(QRect(r.right() + 1, r.top(), 4, r.height()), ring);
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), ring);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ring);
    }
}

void ChartSurface::mousePressEvent(QMouseEvent* event)
{
    const ChartModel& model = m_document.model();
    const ChartTemplate& t = model.chartTemplate();
    const QPoint at = (toChart(event->position()) * kTwipsPerPixel).toPoint();
    const ChartLayout::Hit hit = model.layout().hitTest(at.x(), at.y());
    if (hit.type != ChartLayout::Hit::Slot)
        return;
    const QPoint global = event->globalPosition().toPoint();
    if (hit.arrayId == t.idTables) {
        // Hidden table labels (no tables) take no clicks.
        if (event->button() == Qt::LeftButton && model.tableCount() > 0)
            emit tableLabelClicked(hit.index, global);
    } else if (hit.arrayId == t.idGamesWon) {
        if (event->button() == Qt::LeftButton)
            emit gamesLabelClicked(hit.index);
    } else if (t.isPlayerArray(hit.arrayId)) {
        emit slotPressed(hit.arrayId, hit.index, event->button(), global);
    }
}

bool ChartSurface::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const ChartModel& model = m_document.model();
        const QPoint at = (toChart(help->pos()) * kTwipsPerPixel).toPoint();
        const ChartLayout::Hit hit = model.layout().hitTest(at.x(), at.y());
        const bool player = hit.type == ChartLayout::Hit::Slot && model.chartTemplate().isPlayerArray(hit.arrayId);
        QString tip = player ? QString::fromStdString(model.tooltip(hit.arrayId, hit.index)) : QString();
        if (player && tip.isEmpty()) {
            // A name cut in its slot shows whole here, also before the first count of the matches.
            const QString name = QString::fromStdString(model.text(hit.arrayId, hit.index));
            const double room = twipsToPixels(model.layout().rect(hit.arrayId, hit.index)).width();
            if (fitText(name, room, QFontMetricsF(chartFont(model.font(), this)), TextFit::Elide).text != name)
                tip = name;
        }
        if (!tip.isEmpty())
            QToolTip::showText(help->globalPos(), tip, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

bool ChartSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* field = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, field, [field] { field->selectAll(); });
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quillon
