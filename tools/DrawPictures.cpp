// Draws the named pictures and their resource list into a folder: `make pictures`.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <functional>
#include <map>

namespace {

using Pictures = std::map<QString, QImage>;

// QColor ignores the alpha bits of a plain RGB value, so these six-digit colours are fully opaque.
const QColor kBlue(0x0080FF);
const QColor kOrange(0xFFA000);
// The flat cap ends a wire exactly at its end point. Centred on a whole y of 25, the 2-pixel pen
// fills rows 24 and 25 without a blurred edge.
const QPen kWire(Qt::white, 2, Qt::SolidLine, Qt::FlatCap);

constexpr QSize kCell(32, 50);
constexpr QSize kConnector(20, 50);
// Half the height that cells and connectors share, so wires line up when the pictures stand side
// by side.
constexpr int kWireY = 25;

// Hands `draw` an antialiased painter with the wire pen and no brush; the callbacks rely on both.
// The fill is needed because a new QImage holds uninitialised pixels, and the painter must end
// before the image it paints on is returned.
QImage Draw(QSize size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kWire);
    draw(painter);
    painter.end();
    return image;
}

// Sizing in pixels keeps the text independent of screen DPI, and grey antialiasing avoids coloured
// fringes on the transparent background.
QFont BoldFont(int pixelSize) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

struct CellKind {
    QString name;
    QString caption;  // without one the cell has no box
    bool wireIn;
    bool wireOut;
};

// Expects the wire pen to be set already, and leaves its own pen, brush and font behind. The wire
// goes first so that the opaque box covers its middle.
void DrawCell(QPainter& painter, const CellKind& kind, bool selected, bool carryOver) {
    const int middle = kCell.width() / 2;
    if (kind.wireIn) painter.drawLine(0, kWireY, middle, kWireY);
    if (kind.wireOut) painter.drawLine(middle, kWireY, kCell.width(), kWireY);

    const QRectF box(2, 10, 28, 30);
    if (!kind.caption.isEmpty()) {
        painter.setPen(QPen(carryOver ? kOrange : Qt::white, 2));
        painter.setBrush(selected ? kBlue : Qt::black);
        // A cell wired on both sides gets nearly square corners and larger text; one wired on a
        // single side gets rounder ends.
        const qreal radius = kind.wireIn && kind.wireOut ? 3 : 10;
        painter.drawRoundedRect(box, radius, radius);
        // Text takes the pen's colour, which may still be orange from the outline.
        painter.setPen(Qt::white);
        painter.setFont(BoldFont(kind.wireIn && kind.wireOut ? 16 : 13));
        painter.drawText(box, Qt::AlignCenter, kind.caption);
    } else if (selected) {
        // No brush is set here, so with the one from Draw the frame stays hollow and the wire
        // shows through.
        painter.setPen(QPen(kBlue, 2));
        painter.drawRoundedRect(box, 3, 3);
    }

    if (carryOver) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kOrange);
        // Three arrowheads side by side span x 7 to 25, centred in the 32-pixel cell, and end at y
        // 7, above the box outline that starts at 9.
        for (const int x : {7, 13, 19}) painter.drawPolygon(QPolygon({{x, 1}, {x + 6, 4}, {x, 7}}));
    }
}

void AddCells(Pictures& pictures) {
    std::vector<CellKind> kinds = {{"IN", "IN", false, true},
                                   {"OL", "OL", true, false},
                                   {"OR", "OR", true, false},
                                   {"Dash", "", true, true},
                                   {"Bnk", "", false, false}};
    for (int loop = 1; loop <= 10; ++loop) {
        kinds.push_back({QString::asprintf("L%02d", loop), QString::number(loop), true, true});
    }
    for (const CellKind& kind : kinds) {
        // A final c means selected, a leading s means carry-over: "scL03" is loop 3 with both. 15
        // kinds in 4 states make 60 pictures.
        for (const QString prefix : {"n", "c", "sn", "sc"}) {
            pictures[prefix + kind.name] = Draw(kCell, [&](QPainter& painter) {
                DrawCell(painter, kind, prefix.endsWith('c'), prefix.startsWith('s'));
            });
        }
    }
}

// A wire from the lane's height at the side `x` round to the middle of the top or bottom edge `y`.
QPainterPath Bend(int x, int y) {
    const int middle = kConnector.width() / 2;
    QPainterPath path(QPointF(x, kWireY));
    // The control point is the corner itself, giving an even quarter turn 10 pixels each way:
    // Bend(0, 50) curves from (0, 25) to (10, 35), then runs straight down to (10, 50).
    path.quadTo(middle, kWireY, middle, y < kWireY ? kWireY - middle : kWireY + middle);
    path.lineTo(middle, y);
    return path;
}

void AddConnectors(Pictures& pictures) {
    const int right = kConnector.width();
    const int bottom = kConnector.height();
    QPainterPath straight(QPointF(0, kWireY));
    straight.lineTo(right, kWireY);

    // Bends leave through x 10 at the top or bottom edge, so they meet when one picture stands
    // above another. The empty entry still yields a transparent picture of full size.
    const std::map<QString, std::vector<QPainterPath>> connectors = {
        {"nSg01", {straight}},
        {"nSg02", {straight, Bend(0, bottom)}},      // the split leaves the upper lane
        {"nSg03", {Bend(right, 0)}},                 // and enters the lower one
        {"nSg04", {straight, Bend(right, bottom)}},  // a branch joins the upper lane
        {"nSg05", {Bend(0, 0)}},                     // from the lower one
        {"nSg06", {}},
    };
    for (const auto& connector : connectors) {
        pictures[connector.first] = Draw(kConnector, [&](QPainter& painter) {
            for (const QPainterPath& wire : connector.second) painter.drawPath(wire);
        });
    }
}

void DrawUnit(QPainter& painter) {
    painter.setPen(QColor(0xC0C0C0));
    painter.setBrush(QColor(0x282828));
    // The half-pixel offset puts the 1-pixel outline exactly on the picture's outermost pixels.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 154, 29), 4, 4);

    const QRect display(5, 4, 48, 12);
    painter.fillRect(display, kBlue);
    painter.setPen(Qt::white);
    painter.setFont(BoldFont(9));
    painter.drawText(display, Qt::AlignCenter, "Korvane");

    painter.setPen(Qt::NoPen);
    for (const QPoint at : {QPoint(29, 23), {68, 23}, {102, 23}, {136, 23}, {68, 9}, {102, 9}, {136, 9}}) {
        painter.setBrush(QColor(0xE0E0E0));
        painter.drawEllipse(QPointF(at), 3.5, 3.5);
        // The lower row at y 23 gets blue lights, the upper row at y 9 red ones.
        painter.setBrush(at.y() > 15 ? kBlue : Qt::red);
        painter.drawEllipse(QPointF(at + QPoint(8, 0)), 1.5, 1.5);
    }
}

void DrawLogo(QPainter& painter) {
    QFont font = BoldFont(28);
    font.setItalic(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 200, 30), Qt::AlignCenter, "Halveno");

    painter.setPen(QPen(kBlue, 3, Qt::SolidLine, Qt::RoundCap));
    for (const int step : {0, 1, 2}) {
        const int y = 9 + 7 * step;
        // Each lower stripe shifts 2 pixels left, so the stripes lean like the italic text.
        const int slant = -2 * step;
        painter.drawLine(8 + slant, y, 28 + slant, y);
        painter.drawLine(176 + slant, y, 196 + slant, y);
    }
}

// The launcher's icon: a selected loop cell on its wire, as the routing frame shows it.
QImage DrawIcon(int size) {
    constexpr qreal kSide = 50;
    return Draw({size, size}, [](QPainter& painter) {
        // Maps a 50-unit square onto the icon, so one set of coordinates serves every size; at 256
        // pixels the scale is 5.12.
        painter.scale(painter.device()->width() / kSide, painter.device()->height() / kSide);
        painter.setPen(QPen(QColor(0x606060), 1.5));
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(1, 1, kSide - 2, kSide - 2), 8, 8);
        painter.setPen(kWire);
        painter.drawLine(QPointF(3, kWireY), QPointF(kSide - 3, kWireY));
        // Moves the cell 9 units right to centre it. It needs no vertical shift, as its height
        // equals the side.
        painter.translate((kSide - kCell.width()) / 2, 0);
        DrawCell(painter, {"L01", "1", true, true}, true, false);
    });
}

// Into a hicolor theme folder, NxN/apps/NAME.png in each size that desktops look for.
bool SaveIcons(const QDir& theme) {
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        // Both %1 marks take the same argument: 48 gives "48x48/apps".
        const QString folder = QString("%1x%1/apps").arg(size);
        if (!theme.mkpath(folder) || !DrawIcon(size).save(theme.filePath(folder + "/korvane-editor.png")))
            return false;
    }
    return true;
}

// Stops at the first failure, leaving earlier pictures in place. The folder must already exist,
// since nothing here creates it.
bool Save(const Pictures& pictures, const QDir& folder) {
    QString list = "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const auto& [name, image] : pictures) {
        if (!image.save(folder.filePath(name + ".png"))) return false;
        list += "    <file>" + name + ".png</file>\n";
    }
    list += "  </qresource>\n</RCC>\n";

    // Written last, so the list names only pictures that were saved. QSaveFile replaces an
    // existing list only on commit.
    QSaveFile file(folder.filePath("pictures.qrc"));
    return file.open(QIODevice::WriteOnly) && file.write(list.toUtf8()) > 0 && file.commit();
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts need the application object. It also removes Qt's own options, such as -platform, from
    // argc before the count is checked.
    const QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        qCritical("usage: draw-pictures FOLDER [ICON-THEME-FOLDER]");
        return 2;
    }
    if (argc == 3 && !SaveIcons(QDir(argv[2]))) {
        qCritical("cannot write into %s", argv[2]);
        return 1;
    }

    Pictures pictures = {{"Unit", Draw({155, 30}, DrawUnit)}, {"Halveno", Draw({200, 30}, DrawLogo)}};
    AddCells(pictures);
    AddConnectors(pictures);
    if (Save(pictures, QDir(argv[1]))) return 0;
    qCritical("cannot write into %s", argv[1]);
    return 1;
}
