// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's editable fields on screen: a text too long for its field shows whole in a
// smaller size while nobody edits it (names cut only past the smallest size), normally while
// it is edited; the Track Games box grows with a larger chart font.
#include "app/chartsurface.h"
#include "app/chartzoom.h"
#include "render/textfit.h"
#include "tests/app/charthelpers.h"
#include "tests/app/guitest.h"
#include "tests/render/ellipsisside.h"
#include "tests/render/textrecorder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>

using namespace quillon;

namespace {

// Checks how the chart's editable fields draw their texts by rendering each field into a
// TextRecordingDevice, which hands back every drawn text with its rectangle and horizontal scale.
// Those are then compared with the field's width and text. Cases run from tables inside loops,
// with SCOPED_TRACE naming the failing case. Texts go in through the ChartDocument setters, so
// they are set before a field is read. Other tests send tooltip help events, move focus into a
// field, grow the chart font through applyFont, and grab the surface as an image to find the side
// of a cut name's ellipsis.
std::vector<DrawnText> drawnTexts(QWidget* field)
{
    // The device is given the field's own size, so the rectangles it records are in field
    // coordinates: 0 is the field's left edge and width() its right.
    TextRecordingDevice device(field->size());
    // Only DrawChildren is passed, not the window background, so what gets recorded is what the
    // field and its children paint.
    field->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.texts();
}

// Only gives the fixture a name: the main window, the scripted prompter and the closing of charts
// at the end all come from GuiTest.
class FittedFieldsTest : public GuiTest {};

}  // namespace

TEST_F(FittedFieldsTest, LongTextsShowWholeInTheirFieldsWhileNotEdited)
{
    ChartWindow* c = main.newChartWindow("frm32de");
    ChartDocument& doc = c->document();
    ChartSurface& surface = c->surface();
    const QString title = QStringLiteral("Spring Open 9-Ball Club");
    const QString name = QStringLiteral("Maximilian Alexander von Hohenbe");
    const QString tooLong = QStringLiteral("The Annual Spring Open 9-Ball Championship of the Riverside Club 2026");
    // Purse, place and payouts are set once before the loop; only the title changes per case,
    // because two cases share the TourneyName field.
    doc.setDetail(Detail::Purse, "$123,456.78");
    doc.setPlace(1, name.toStdString());
    doc.setPayout(1, "$1,234.56");
    doc.setPayout(2, "$987.65");
    doc.setPayout(3, "5");

    // Each case gives a field, the text it must hold, how it fits a long text, and whether the
    // whole text must be drawn; only the far-too-long title is expected cut.
    struct Case {
        const char* what;
        QLineEdit* field;
        QString text;
        TextFit fit;
        bool whole;
    } cases[] = {
        {"a title a little long", surface.detailField(static_cast<int>(Detail::TourneyName)), title, TextFit::Elide,
         true},
        {"a title far too long", surface.detailField(static_cast<int>(Detail::TourneyName)), tooLong, TextFit::Elide,
         false},
        {"the purse", surface.detailField(static_cast<int>(Detail::Purse)), QStringLiteral("$123,456.78"),
         TextFit::Shrink, true},
        {"a long finisher's name", surface.finishField(1), name, TextFit::Shrink, true},
        {"a payout", surface.payoutField(1), QStringLiteral("$1,234.56"), TextFit::Shrink, true},
        {"another payout", surface.payoutField(2), QStringLiteral("$987.65"), TextFit::Shrink, true},
        {"a short payout", surface.payoutField(3), QStringLiteral("5"), TextFit::Shrink, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Only the title field's text differs between cases, so it is set through the document
        // here; the other fields already hold what was set above.
        if (k.field == surface.detailField(static_cast<int>(Detail::TourneyName)))
            doc.setDetail(Detail::TourneyName, k.text.toStdString());
        // The field must hold the document's text before it is drawn, since the drawn text is then
        // compared with this same string.
        ASSERT_EQ(k.field->text(), k.text);
        const std::vector<DrawnText> drawn = drawnTexts(k.field);
        // Exactly one drawn text: the field paints its text once, whether whole or cut.
        ASSERT_EQ(drawn.size(), 1u);
        const QRectF r = drawn[0].deviceRect();
        EXPECT_GE(r.left(), 0.0);
        // Whole or cut, the drawn text must stay between the field's two edges in field
        // coordinates.
        EXPECT_LE(r.right(), k.field->width() + 0.01) << "inside the field";
        if (k.whole) {
            EXPECT_EQ(drawn[0].text, k.text);
            // An Elide field may shrink a whole text only down to kMinTextScale; for a Shrink
            // field any scale passes, since it shrinks as far as the text needs.
            EXPECT_GE(drawn[0].scaleX(), k.fit == TextFit::Elide ? kMinTextScale : 0.0);
        } else {
            // A cut title is drawn at exactly the smallest scale and ends in U+2026, and what
            // comes before the ellipsis must be a prefix of the full text.
            EXPECT_EQ(drawn[0].scaleX(), kMinTextScale);
            EXPECT_TRUE(drawn[0].shown().endsWith(QChar(0x2026)));
            EXPECT_TRUE(k.text.startsWith(drawn[0].shown().chopped(1)));
        }
        // Scaling follows need: a text is drawn below full size exactly when its advance in the
        // field's font is more than the field's width less 4. For example, the payout "5" stays at
        // scale 1.
        EXPECT_EQ(drawn[0].scaleX() < 1.0,
                  QFontMetricsF(k.field->font()).horizontalAdvance(k.text) > k.field->width() - 4)
            << "smaller only when too long";
    }
    // The cut exists only in the drawing: the model still holds the whole title that was set last.
    EXPECT_EQ(c->model().detail(Detail::TourneyName), tooLong.toStdString()) << "the chart keeps the whole text";
}

TEST_F(FittedFieldsTest, ATextShownSmallerHasItsWholeSelfInATooltip)
{
    main.show();
    ChartWindow* c = main.newChartWindow("frm16se");
    const std::string title = "The Annual Spring Open 9-Ball Championship of the Riverside Club 2026";
    struct Case {
        const char* what;
        std::string text;
        bool tip;
    } cases[] = {{"a title that fits", "Club Night", false}, {"a title cut", title, true}};
    QLineEdit* field = c->surface().detailField(static_cast<int>(Detail::TourneyName));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        c->document().setDetail(Detail::TourneyName, k.text);
        // A ToolTip help event at a point inside the field asks it for its tooltip at once, with
        // no hover delay.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &help);
        // A title that fits gives no tooltip at all; a cut one gives its whole text.
        EXPECT_EQ(QToolTip::isVisible(), k.tip);
        if (k.tip) {
            EXPECT_EQ(QToolTip::text().toStdString(), k.text);
        }
    }
    // Hides the tip so it does not stay visible into later tests.
    QToolTip::hideText();
}

TEST_F(FittedFieldsTest, AFieldBeingEditedShowsItsTextAtTheFullSize)
{
    main.show();
    main.activateWindow();
    // The window must be active before focus can really move into the field; the hasFocus
    // assertion below confirms that it did.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ChartWindow* c = main.newChartWindow("frm16se");
    c->document().setDetail(Detail::TourneyName, "The Annual Spring Open 9-Ball Championship of the Riverside Club");
    QLineEdit* title = c->surface().detailField(static_cast<int>(Detail::TourneyName));
    // Before editing, the long title must be drawn below full size, so the full-size check after
    // focus cannot pass trivially.
    ASSERT_LT(drawnTexts(title).at(0).scaleX(), 1.0);
    title->setFocus();
    // The focus change reaches the field through events, so they are processed before the field is
    // drawn again.
    QApplication::processEvents();
    ASSERT_TRUE(title->hasFocus());
    // Every text drawn while the field has focus, not just the first one, must be at scale 1.
    for (const DrawnText& d : drawnTexts(title))
        EXPECT_EQ(d.scaleX(), 1.0) << d.text.toStdString();
}

TEST_F(FittedFieldsTest, TheTrackGamesBoxGrowsWithTheChartFont)
{
    ChartWindow* c = main.newChartWindow("frm32de");
    QCheckBox* box = c->surface().trackGamesBox();
    // Asks the box's style for the check-box indicator rectangle, with options taken from the box
    // itself, so the result reflects the box's current state.
    auto indicator = [&] {
        QStyleOptionButton option;
        option.initFrom(box);
        return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    };
    const QRect small = indicator();
    ChartFont big = c->model().font();
    // Only the size changes; the rest of the current chart font is kept.
    big.size = 24.0f;
    // An empty optional from applyFont is required before measuring again.
    ASSERT_EQ(c->document().applyFont(big), std::nullopt);
    const QRect large = indicator();
    // Compared with the first rectangle, the indicator must at least triple in width, stay square
    // and stay inside the box.
    EXPECT_GE(large.width(), small.width() * 3) << "as the letters grow";
    EXPECT_EQ(large.width(), large.height());
    EXPECT_TRUE(box->rect().contains(large));
    // A default ChartFont restores the template font, and with it exactly the first indicator
    // rectangle.
    c->document().applyFont(ChartFont{});
    EXPECT_EQ(indicator(), small) << "back at the template font";
}

TEST_F(FittedFieldsTest, ACutNameKeepsItsEllipsisAtItsEndAndIsWholeInItsTooltip)
{
    main.show();
    // Each case gives the window's layout direction and the side where the ellipsis must be: Right
    // for the Latin name and Left for the Hebrew one, whatever the window's direction.
    struct Case {
        const char* what;
        const char* name;
        Qt::LayoutDirection window;
        Side side;
    } cases[] = {
        {"a Latin name", "Maximilian Alexander von Hohenberg-Sattler", Qt::LeftToRight, Side::Right},
        {"a Hebrew name", "שמואל בן דוד אברהם כהן-לוי מירושלים עיר הקודש", Qt::LeftToRight, Side::Left},
        {"a Latin name in a right-to-left window", "Maximilian Alexander von Hohenberg-Sattler", Qt::RightToLeft,
         Side::Right},
        {"a Hebrew name in a right-to-left window", "שמואל בן דוד אברהם כהן-לוי מירושלים עיר הקודש", Qt::RightToLeft,
         Side::Left},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new chart for each case, so each starts from the template with no earlier direction or
        // zoom.
        ChartWindow* c = main.newChartWindow("frm16se");
        // Slot 1 of the template's idMain is where the cut name is looked for, both in the image
        // and for the tooltip.
        const int main1 = c->model().chartTemplate().idMain;
        setPlayers(*c, {QString::fromUtf8(k.name), QStringLiteral("Bo Li")});
        ChartSurface& surface = c->surface();
        surface.setLayoutDirection(k.window);
        c->zoom().setMode({false, 400});  // large enough to tell dots from letters
        const QRect slot = surface.slotRect(main1, 1);
        // The grab widens the slot by a quarter of its width on each side, so an ellipsis at
        // either end stays in the image. For example, a slot 200 wide is grabbed 300 wide.
        const QImage shown = surface.grab(slot.adjusted(-slot.width() / 4, 0, slot.width() / 4, 0)).toImage();
        EXPECT_EQ(ellipsisSide(shown, shown.rect().adjusted(0, 0, 0, -6)), k.side) << "clear of the line below";

        // The tooltip is asked for at the slot's centre on the surface itself, and it must carry
        // the full uncut name.
        QHelpEvent help(QEvent::ToolTip, slot.center(), surface.mapToGlobal(slot.center()));
        QApplication::sendEvent(&surface, &help);
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(k.name));
        QToolTip::hideText();
    }
}
