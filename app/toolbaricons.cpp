// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/toolbaricons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quillon {
namespace {

// Drawn on a 16 x 16 grid, scaled to the pixmap, so every size comes out sharp.
void draw(QPainter& p, ToolbarPicture picture)
{
    // One pen serves every picture. It is not cosmetic, so the painter's scale widens it: 0.9 grid
    // units become 1.8 pixels at 32 pixels (scale 2). Round caps and joins keep the small corners
    // soft.
    const QPen outline(QColor(40, 40, 40), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);
    // No default branch: a picture not listed here leaves the pixmap fully transparent.
    switch (picture) {
    // The page's top right corner is cut from (10, 1.5) to (13.5, 5). The polyline then draws the
    // fold's inner edge along that cut.
    case ToolbarPicture::New: {
        QPainterPath page;
        page.moveTo(3.5, 1.5);
        page.lineTo(10, 1.5);
        page.lineTo(13.5, 5);
        page.lineTo(13.5, 14.5);
        page.lineTo(3.5, 14.5);
        page.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(page);
        p.drawPolyline(QPolygonF({QPointF(10, 1.5), QPointF(10, 5), QPointF(13.5, 5)}));
        break;
    }
    // The folder's back and tab are drawn first in the darker yellow. The lighter flap is drawn
    // over them, reaching out to x = 15, so the folder looks open.
    case ToolbarPicture::Open: {
        p.setBrush(QColor(232, 188, 80));
        p.drawRect(QRectF(1.5, 4, 11, 9.5));
        p.drawRect(QRectF(1.5, 2.5, 5, 1.5));
        QPainterPath flap;
        flap.moveTo(3.5, 7);
        flap.lineTo(15, 7);
        flap.lineTo(12.5, 13.5);
        flap.lineTo(1.5, 13.5);
        flap.closeSubpath();
        p.setBrush(QColor(246, 214, 120));
        p.drawPath(flap);
        break;
    }
    case ToolbarPicture::Save:
        p.setBrush(QColor(60, 90, 170));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1, 1);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4, 9.5, 8, 5));
        break;
    // Order matters: the grey body covers the lower edge of the paper behind it, and the white
    // sheet below is drawn last so it lies in front.
    case ToolbarPicture::Print:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 10.5, 8, 4));
        break;
    // drawPie angles are sixteenths of a degree, so 180 * 16 is the upper half circle, the
    // shoulders. The second figure is drawn after the first, so it overlaps it.
    case ToolbarPicture::Players:
        p.setBrush(QColor(40, 130, 60));
        p.drawEllipse(QPointF(5.5, 5), 2.5, 2.5);
        p.drawPie(QRectF(1, 8.5, 9, 9), 0, 180 * 16);
        p.setBrush(QColor(70, 170, 90));
        p.drawEllipse(QPointF(11, 5.5), 2.5, 2.5);
        p.drawPie(QRectF(6.5, 9, 9, 9), 0, 180 * 16);
        break;
    case ToolbarPicture::Start: {
        QPainterPath arrow;
        arrow.moveTo(4, 2);
        arrow.lineTo(14, 8);
        arrow.lineTo(4, 14);
        arrow.closeSubpath();
        p.setBrush(QColor(60, 150, 60));
        p.drawPath(arrow);
        break;
    }
    }
}

// A new QPixmap's contents are undefined, so it is filled transparent before any painting. The
// scale maps the 16-unit grid onto the pixmap; for example, size 32 gives a factor of 2.
QPixmap drawn(ToolbarPicture picture, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    draw(p, picture);
    return pixmap;
}

}  // namespace

// QIcon chooses the pixmap nearest the requested size, so high-resolution screens get the drawn
// 32-pixel picture. If the bitmap cannot be loaded, the drawn one is the icon's only picture.
QIcon toolbarIcon(ToolbarPicture picture, const QString& bitmap)
{
    QIcon icon(bitmap);
    icon.addPixmap(drawn(picture, 32));
    return icon;
}

}  // namespace quillon
