// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartaccessibility.h"

#include "app/chartkeyboard.h"
#include "app/chartsurface.h"
#include "document/chartdocument.h"
#include "engine/indexing.h"
#include "render/chartpainter.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace quillon {
namespace {

// Widget coordinates of an element: the match count and status come from the chart layout in twips
// and are converted to pixels and then to the widget, while seats and table and games labels use
// the surface's own slot rectangle.
QRect elementRect(const ChartSurface& surface, const ChartElement& e)
{
    const ChartLayout& layout = surface.document().model().layout();
    TwipRect r;
    switch (e.kind) {
    case ChartElement::MatchCount:
        r = layout.cell(ChartCell::Matches);
        break;
    case ChartElement::Status: {
        const ChartTemplate& t = surface.document().model().chartTemplate();
        r = layout.rect(t.idCaption, t.statusCaption);
        break;
    }
    default:
        return surface.slotRect(e.slot.array, e.slot.index);
    }
    return surface.toWidget(twipsToPixels(r));
}

// The spoken name joins what the element is with its current content, so any change of content
// also changes the name; announceChartChanges compares names to find which children a step
// altered.
QString elementName(const ChartModel& chart, const ChartElement& e)
{
    const ChartTemplate& t = chart.chartTemplate();
    switch (e.kind) {
    case ChartElement::Seat:
        return ChartKeyboard::seatName(chart, e.slot);
    case ChartElement::Table: {
        // A table label is named after the first template match whose tableIndex equals the
        // label's index. A numbered match reads as "match 3", an unnumbered one as its round name
        // in lower case, and a match without a table reads "none"; with no matching match the name
        // is just "Table".
        for (const Match& m : t.matches) {
            if (m.tableIndex != e.slot.index)
                continue;
            const QString table = ChartKeyboard::tableOf(chart, m);
            const QString match = m.number > 0
                ? QCoreApplication::translate("quillon::ChartAccessibility", "match %1").arg(m.number)
                : ChartKeyboard::roundName(t, m.array).toLower();
            return QCoreApplication::translate("quillon::ChartAccessibility", "Table of %1: %2")
                .arg(match,
                     table.isEmpty() ? QCoreApplication::translate("quillon::ChartAccessibility", "none") : table);
        }
        return QCoreApplication::translate("quillon::ChartAccessibility", "Table");
    }
    case ChartElement::Games: {
        // Games won reads as its prompt, a colon and the entered text, or "not entered" when the
        // slot is empty.
        const QString text = QString::fromStdString(chart.text(t.idGamesWon, e.slot.index));
        return ChartKeyboard::gamesPrompt(chart, e.slot.index) + QStringLiteral(": ") +
            (text.isEmpty() ? QCoreApplication::translate("quillon::ChartAccessibility", "not entered") : text);
    }
    case ChartElement::MatchCount:
        return QCoreApplication::translate("quillon::ChartAccessibility", "Playable matches: %1")
            .arg(QString::fromStdString(chart.matches()));
    case ChartElement::Status:
        return QCoreApplication::translate("quillon::ChartAccessibility", "Status: %1")
            .arg(QString::fromStdString(chart.statusText()));
    }
    return {};
}

// The raw text behind an element, without the words elementName adds: a seat's own slot text, and
// for table and games labels the text of the template's tables or games-won array at the same
// index.
QString elementValue(const ChartModel& chart, const ChartElement& e)
{
    const ChartTemplate& t = chart.chartTemplate();
    switch (e.kind) {
    case ChartElement::Seat:
        return QString::fromStdString(chart.text(e.slot.array, e.slot.index));
    case ChartElement::Table:
        return QString::fromStdString(chart.text(t.idTables, e.slot.index));
    case ChartElement::Games:
        return QString::fromStdString(chart.text(t.idGamesWon, e.slot.index));
    case ChartElement::MatchCount:
        return QString::fromStdString(chart.matches());
    case ChartElement::Status:
        return QString::fromStdString(chart.statusText());
    }
    return {};
}

// A child with no QObject of its own: it keeps only a guarded pointer to the surface and which
// element it is, and works out its text, rectangle and state from the document on every query, so
// it holds no copy of the chart's content.
class ChartElementAccessible : public QAccessibleInterface {
public:
    ChartElementAccessible(ChartSurface* surface, ChartElement e) : m_surface(surface), m_element(e) {}

    // The QPointer turns null when the surface is destroyed; from then on the interface is invalid
    // and every query below returns empty or default values.
    bool isValid() const override { return !m_surface.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_surface ? m_surface->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_surface.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Text cannot be set through this interface; state() reports every element read-only.
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!m_surface)
            return {};
        const ChartModel& chart = m_surface->document().model();
        switch (t) {
        case QAccessible::Name:
            return elementName(chart, m_element);
        case QAccessible::Value:
            return elementValue(chart, m_element);
        // Only seats, table labels and games labels carry a keyboard hint; the match count and
        // status have no description.
        case QAccessible::Description:
            if (m_element.kind == ChartElement::Seat)
                return QCoreApplication::translate("quillon::ChartAccessibility",
                                                   "Enter records this player as the winner; Delete clears the result");
            if (m_element.kind == ChartElement::Table)
                return QCoreApplication::translate("quillon::ChartAccessibility",
                                                   "T on a seat of this match chooses its table");
            if (m_element.kind == ChartElement::Games)
                return QCoreApplication::translate("quillon::ChartAccessibility", "G on the seat enters its games won");
            return {};
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!m_surface)
            return {};
        const QRect r = elementRect(*m_surface, m_element);
        // Assistive technology expects screen coordinates, so the widget-relative rectangle is
        // moved by mapToGlobal and its size kept.
        return QRect(m_surface->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override
    {
        switch (m_element.kind) {
        case ChartElement::Seat:
            return QAccessible::Cell;
        case ChartElement::Table:
        case ChartElement::Games:
            return QAccessible::Button;
        default:
            return QAccessible::StaticText;
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_surface)
            return s;
        const ChartModel& chart = m_surface->document().model();
        const ChartTemplate& t = chart.chartTemplate();
        // Only seats take focus and selection: a seat is focused when the surface has keyboard
        // focus and its focused seat is this slot, and selected when the chart highlights it.
        // Games labels are invisible while the chart hides that slot's games, table labels while
        // no tables are set.
        if (m_element.kind == ChartElement::Seat) {
            s.focusable = true;
            s.selectable = true;
            const auto focus = m_surface->focusedSeat();
            s.focused = m_surface->hasFocus() && focus && *focus == m_element.slot;
            s.selected = chart.highlighted(m_element.slot.array, m_element.slot.index);
        } else if (m_element.kind == ChartElement::Games) {
            s.invisible = !chart.gamesVisible(m_element.slot.index);
        } else if (m_element.kind == ChartElement::Table) {
            s.invisible = chart.tableCount() == 0;
        }
        s.readOnly = true;
        (void)t;
        return s;
    }

    const ChartElement& element() const { return m_element; }

private:
    QPointer<ChartSurface> m_surface;
    ChartElement m_element;
};

// The surface's interface: its real child widgets come first, then one element interface each in a
// fixed order of seats, table labels, games labels, match count and status, so child indexes past
// the widgets map straight into m_elements.
class ChartSurfaceAccessible : public QAccessibleWidget {
public:
    explicit ChartSurfaceAccessible(ChartSurface* surface) : QAccessibleWidget(surface, QAccessible::Pane)
    {
        const ChartModel& chart = surface->document().model();
        const ChartTemplate& t = chart.chartTemplate();
        // Each element interface is registered with Qt to get an id, and the id is kept so the
        // destructor deletes exactly these interfaces.
        auto add = [&](ChartElement e) {
            auto* iface = new ChartElementAccessible(surface, e);
            m_ids.push_back(QAccessible::registerAccessibleInterface(iface));
            m_elements.push_back(iface);
        };
        for (const SlotRef& seat : ChartKeyboard::seats(t))
            add({ChartElement::Seat, seat});
        // A negative id means the template has no such array, so no table or games children are
        // made.
        if (t.idTables >= 0)
            for (int index : t.array(t.idTables).indices)
                add({ChartElement::Table, {t.idTables, index}});
        if (t.idGamesWon >= 0)
            for (int index : t.array(t.idGamesWon).indices)
                add({ChartElement::Games, {t.idGamesWon, index}});
        add({ChartElement::MatchCount, {}});
        add({ChartElement::Status, {}});
        // Seeds lastNames with the names at construction, so the first announceChartChanges
        // reports only what changed afterwards.
        for (ChartElementAccessible* e : m_elements)
            lastNames.push_back(e->text(QAccessible::Name));
    }
    ~ChartSurfaceAccessible() override
    {
        for (QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        const ChartSurface* s = surface();
        if (t == QAccessible::Name)
            return QCoreApplication::translate("quillon::ChartAccessibility", "Chart");
        if (t == QAccessible::Description && s)
            return QString::fromStdString(s->document().model().chartTemplate().displayName);
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(m_elements.size()); }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        index -= widgets;
        // With 5 widget children and 40 elements, index 7 gives element 2, and index 45 or more
        // gives null.
        return index < static_cast<int>(m_elements.size()) ? at(m_elements, index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (size_t i = 0; i < m_elements.size(); ++i)
            if (m_elements[i] == child)
                return QAccessibleWidget::childCount() + static_cast<int>(i);
        // Elements are matched by pointer first; anything else is one of the widgets, which the
        // base class numbers.
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* focusChild() const override
    {
        const ChartSurface* s = surface();
        // While the surface has focus with a seat focused, that seat's element is reported as the
        // focused child instead of the surface or a widget.
        if (s && s->hasFocus() && s->focusedSeat())
            return seatInterface(*s->focusedSeat());
        return QAccessibleWidget::focusChild();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Elements win hit testing over the widgets, in m_elements order; invisible games and
        // table labels are skipped, so a point over their empty area does not land on them.
        for (ChartElementAccessible* e : m_elements)
            if (!e->state().invisible && e->rect().contains(x, y))
                return e;
        return QAccessibleWidget::childAt(x, y);
    }

    ChartElementAccessible* seatInterface(SlotRef seat) const
    {
        for (ChartElementAccessible* e : m_elements)
            if (e->element().kind == ChartElement::Seat && e->element().slot == seat)
                return e;
        return nullptr;
    }
    const std::vector<ChartElementAccessible*>& elements() const { return m_elements; }
    // What each child last said, to tell which ones a step changed.
    std::vector<QString> lastNames;

private:
    ChartSurface* surface() const { return static_cast<ChartSurface*>(widget()); }

    std::vector<ChartElementAccessible*> m_elements;
    std::vector<QAccessible::Id> m_ids;
};

// Qt calls installed factories with the class name of the object it needs an interface for; only a
// widget of class quillon::ChartSurface gets this interface, and null leaves the choice to other
// factories or Qt's own.
QAccessibleInterface* chartFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("quillon::ChartSurface") && object && object->isWidgetType())
        return new ChartSurfaceAccessible(static_cast<ChartSurface*>(object));
    return nullptr;
}

void (*g_listener)(QAccessibleEvent*) = nullptr;

// Announcements are built only when a test listener is set or assistive technology is active, so
// the per-element name comparison costs nothing otherwise.
bool announcing() { return g_listener || QAccessible::isActive(); }

// The listener sees each event before it is handed to Qt.
void deliver(QAccessibleEvent* event)
{
    if (g_listener)
        g_listener(event);
    QAccessible::updateAccessibility(event);
}

ChartSurfaceAccessible* surfaceInterface(ChartSurface& surface)
{
    // The cast gives null when Qt's interface for the surface did not come from chartFactory, for
    // example when the factory was never installed.
    return dynamic_cast<ChartSurfaceAccessible*>(QAccessible::queryAccessibleInterface(&surface));
}

}  // namespace

void installChartAccessibility()
{
    // The lambda runs only on the first call, so the factory is installed once however many
    // surfaces call this.
    static const bool installed = [] {
        QAccessible::installFactory(chartFactory);
        return true;
    }();
    (void)installed;
}

void nameChartFields(ChartSurface& surface)
{
    const ChartModel& chart = surface.document().model();
    const ChartTemplate& t = chart.chartTemplate();
    // The names are marked for translation here and translated at run time in the loop; their
    // order is the detail field's index d.
    static const char* const kDetailNames[kDetailCount] = {
        QT_TRANSLATE_NOOP("quillon::ChartAccessibility", "Players"),
        QT_TRANSLATE_NOOP("quillon::ChartAccessibility", "Tournament name"),
        QT_TRANSLATE_NOOP("quillon::ChartAccessibility", "Director"),
        QT_TRANSLATE_NOOP("quillon::ChartAccessibility", "Date"),
        QT_TRANSLATE_NOOP("quillon::ChartAccessibility", "Entry fee"),
        QT_TRANSLATE_NOOP("quillon::ChartAccessibility", "Purse")};
    for (int d = 0; d < kDetailCount; ++d)
        surface.detailField(d)->setAccessibleName(
            QCoreApplication::translate("quillon::ChartAccessibility", kDetailNames[d]));
    // Place rows count from 1. A row with a template label uses it; past the end of placeLabels
    // the row number is used, so with two labels row 3 is named "Place 3 player".
    for (int row = 1; row <= t.placeRows; ++row) {
        const QString place = row <= static_cast<int>(t.placeLabels.size())
            ? QString::fromStdString(at(t.placeLabels, row - 1))
            : QString::number(row);
        surface.finishField(row)->setAccessibleName(
            QCoreApplication::translate("quillon::ChartAccessibility", "Place %1 player").arg(place));
        surface.payoutField(row)->setAccessibleName(
            QCoreApplication::translate("quillon::ChartAccessibility", "Place %1 payout").arg(place));
    }
    surface.tablesBox()->setAccessibleName(
        QCoreApplication::translate("quillon::ChartAccessibility", "Number of tables"));
    surface.tableDescField()->setAccessibleName(
        QCoreApplication::translate("quillon::ChartAccessibility", "Table name"));
    surface.tableDescField()->setAccessibleDescription(
        QCoreApplication::translate("quillon::ChartAccessibility", "The word the table labels start with"));
    surface.trackGamesBox()->setAccessibleName(
        QCoreApplication::translate("quillon::ChartAccessibility", "Track games"));
}

void setChartAnnouncementListener(void (*listener)(QAccessibleEvent* event)) { g_listener = listener; }

// Sends a Focus event for the focused seat's element; nothing is sent when the surface has no such
// interface or no seat is focused.
void announceFocusedSeat(ChartSurface& surface)
{
    if (!announcing())
        return;
    ChartSurfaceAccessible* iface = surfaceInterface(surface);
    const auto seat = surface.focusedSeat();
    if (!iface || !seat)
        return;
    if (ChartElementAccessible* child = iface->seatInterface(*seat)) {
        QAccessibleEvent event(child, QAccessible::Focus);
        deliver(&event);
    }
}

void announceChartChanges(ChartSurface& surface)
{
    if (!announcing())
        return;
    ChartSurfaceAccessible* iface = surfaceInterface(surface);
    if (!iface)
        return;
    // Names are compared with lastNames at the same index, which line up because both were filled
    // in element order in the constructor. A changed element gets a NameChanged event and a value
    // change carrying its current value, and its stored name is updated first, so a repeated call
    // sends nothing.
    const auto& elements = iface->elements();
    for (size_t i = 0; i < elements.size(); ++i) {
        const QString name = elements[i]->text(QAccessible::Name);
        if (name == iface->lastNames[i])
            continue;
        iface->lastNames[i] = name;
        QAccessibleEvent named(elements[i], QAccessible::NameChanged);
        deliver(&named);
        QAccessibleValueChangeEvent value(elements[i], elements[i]->text(QAccessible::Value));
        deliver(&value);
    }
}

}  // namespace quillon
