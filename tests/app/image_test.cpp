// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/outputcommands.h"
#include "engine/templatecatalog.h"
#include "persistence/fileio.h"
#include "render/chartpainter.h"
#include "render/jpegbuffer.h"
#include "render/jpegwriter.h"
#include "render/tournamentimage.h"
#include "tests/app/scriptedprompter.h"
#include "tests/persistence/linklayouts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <turbojpeg.h>

using namespace quillon;

namespace {

// Looks up a chart template by name and dereferences the result; the tests pass only names they
// expect the catalog to hold.
const ChartTemplate& tmpl(const char* name) { return *TemplateCatalog::byName(name); }

// Answers the save dialog from the queue and remembers how it was opened.
class DialogPrompter : public ScriptedPrompter {
public:
    // One record for each time the save dialog opens: the filter, the default suffix and the
    // proposed path, kept in call order so a test can check what the second opening offered.
    struct Opened {
        QString filter;
        QString suffix;
        QString proposed;
    };
    // Grows by one entry on each saveFileNameAt call and is never cleared here; a test that reuses
    // the prompter clears it itself before counting openings.
    std::vector<Opened> opened;
    // Optional hook that runs after the opening is recorded and before a name is returned, so a
    // test can change the chart while the dialog is up.
    std::function<void()> whileOpen;

    // Records the opening and runs the hook, then answers from the scripted file-name queue
    // through saveFileName. The proposed path is recorded here because that call is not given it.
    QString saveFileNameAt(QWidget* parent, const QString& title, const QString& filter, const QString& suffix,
                           const QString& proposed) override
    {
        opened.push_back({filter, suffix, proposed});
        if (whileOpen)
            whileOpen();
        return saveFileName(parent, title, filter, suffix);
    }
    // Leaves out entries whose text is "save dialog", so a test that counts prompts sees only the
    // questions and warnings. For example, it sees one replace question plus one failure warning.
    std::vector<Asked> messages() const
    {
        std::vector<Asked> out;
        for (const Asked& a : asked)
            if (a.text != QLatin1String("save dialog"))
                out.push_back(a);
        return out;
    }
};

// The whole file, or an empty array when it cannot be opened; decode() turns an empty array into a
// null picture, so a missing file fails a non-null check.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The JPEG decoded to a top-down RGB picture; a null picture when it is no JPEG.
QImage decode(const QByteArray& jpeg)
{
    // The header is read first so the output picture can be sized. Decompression then writes
    // straight into the QImage's bits, using the image's own bytesPerLine as the pitch so that
    // Qt's row padding is respected.
    tjhandle h = tjInitDecompress();
    int w = 0, hgt = 0, sub = 0, space = 0;
    QImage out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.constData());
    // When the header cannot be read, out stays a default null QImage.
    if (tjDecompressHeader3(h, bytes, static_cast<unsigned long>(jpeg.size()), &w, &hgt, &sub, &space) == 0) {
        out = QImage(w, hgt, QImage::Format_RGB888);
        // TJPF_RGB writes red, green, blue bytes, the same order as Format_RGB888; flags 0 gives
        // top-down rows. A failed decompress discards the partly filled picture.
        if (tjDecompress2(h, bytes, static_cast<unsigned long>(jpeg.size()), out.bits(), w,
                          static_cast<int>(out.bytesPerLine()), hgt, TJPF_RGB, 0) != 0)
            out = QImage();
    }
    // The handle is destroyed on both the success path and the failure path.
    tjDestroy(h);
    return out;
}

// Mean difference per colour channel of two pictures of one size.
double difference(const QImage& a, const QImage& b)
{
    // Both pictures are converted to RGB888, so pictures of different formats can be compared byte
    // by byte.
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    // A size mismatch gives a huge value, so it can never pass a "less than" closeness check.
    if (x.size() != y.size())
        return 1e9;
    double sum = 0;
    // Each row is read through its own scan line and only 3*width bytes, so padding at the end of
    // a row is never counted.
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < 3 * x.width(); ++c)
            sum += std::abs(int(x.constScanLine(r)[c]) - int(y.constScanLine(r)[c]));
    // The mean is taken over every channel of every pixel. For example, a 2x1 pair whose channels
    // differ by 6 in total gives 6 / (3*2*1) = 1.0.
    return sum / (3.0 * x.width() * x.height());
}

// Blocks of four colours, laid out so that a flip, a mirror or a sheared row shows.
QImage pattern(int width, int height)
{
    // The four colours are far apart in every channel, so a misplaced block moves the mean
    // difference by a large amount.
    const QColor colours[] = {QColor(220, 30, 30), QColor(30, 200, 40), QColor(40, 50, 230), QColor(240, 240, 240)};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, colours[(x / 16 + 3 * (y / 16) + (y >= height - 16 ? 1 : 0)) % 4]);
    return image;
}

// Points HOME and XDG_CONFIG_HOME at a temporary directory for the object's lifetime and restores
// them in the destructor, so a test controls whether a Pictures folder exists.
struct TempHome {
    QTemporaryDir dir;
    // Default member initialisers run before the constructor body, so these hold the values from
    // before this object changed them.
    QByteArray home = qgetenv("HOME");
    QByteArray config = qgetenv("XDG_CONFIG_HOME");
    TempHome()
    {
        qputenv("HOME", dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral(".config")).toLocal8Bit());
    }
    ~TempHome()
    {
        qputenv("HOME", home);
        // qgetenv returns a null array for an unset variable, so an unset XDG_CONFIG_HOME is unset
        // again rather than set to empty.
        if (config.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", config);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

}  // namespace

// Each stride is width*3 rounded up to a multiple of four: 1 gives 3 then 4, 4 gives 12, 5 gives
// 15 then 16, and 101 gives 303 then 304.
TEST(JpegBuffer, RowsAreBottomUpBgrWithPaddingToFourBytes)
{
    struct Case {
        int width;
        int stride;
    } cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {101, 304}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const QImage picture = pattern(c.width, 40);
        JpegBuffer dib;
        ASSERT_TRUE(dib.createFromPicture(picture));
        EXPECT_EQ(dib.width(), c.width);
        EXPECT_EQ(dib.height(), 40);
        EXPECT_EQ(dib.bytesPerRow(), c.stride);
        for (int y : {0, 17, 39}) {
            // Rows are stored bottom-up, so picture row y sits (39 - y) strides above bottomRow();
            // y=0 is the last row in memory.
            const std::uint8_t* row = dib.bottomRow() + (39 - y) * dib.bytesPerRow();
            for (int x : {0, c.width / 2, c.width - 1}) {
                const QColor want = picture.pixelColor(x, y);
                // Bytes are blue, green, red, so the red of pixel x is at 3x+2.
                EXPECT_EQ(QColor(row[3 * x + 2], row[3 * x + 1], row[3 * x]), want) << x << "," << y;
            }
        }
    }
    JpegBuffer dib;
    // A zero width is refused and leaves no pixel memory behind.
    EXPECT_FALSE(dib.create(0, 10));
    EXPECT_EQ(dib.bottomRow(), nullptr);
    ASSERT_TRUE(dib.create(3, 2));
    // clear() returns a created buffer to the empty state: zero width and a null row pointer.
    dib.clear();
    EXPECT_EQ(dib.width(), 0);
    EXPECT_EQ(dib.bottomRow(), nullptr);
}

// copyFrom fills the whole 20x10 buffer from the source rectangle that starts at (30,5).
TEST(JpegBuffer, LoadPictureBltCopiesARectangleToTheTopLeft)
{
    const QImage source = pattern(64, 64);
    JpegBuffer dib;
    ASSERT_TRUE(dib.create(20, 10));
    ASSERT_TRUE(dib.copyFrom(source, 30, 5));  // the buffer's own size
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            // The same bottom-up, blue-green-red addressing as above, for every pixel of the
            // buffer.
            const std::uint8_t* p = dib.bottomRow() + (9 - y) * dib.bytesPerRow() + 3 * x;
            ASSERT_EQ(QColor(p[2], p[1], p[0]), source.pixelColor(30 + x, 5 + y)) << x << "," << y;
        }
}

TEST(saveJpeg, OddWidthsAreWrittenUprightAndWithoutSkew)
{
    QTemporaryDir dir;
    // The widths 101 to 104 need 1, 2, 3 and 0 bytes of row padding; 16 needs none. Every padding
    // case is therefore written once.
    for (int width : {101, 102, 103, 104, 16}) {
        SCOPED_TRACE(width);
        const QImage picture = pattern(width, 48);
        JpegBuffer dib;
        ASSERT_TRUE(dib.createFromPicture(picture));
        const QString path = dir.filePath(QStringLiteral("p%1.jpg").arg(width));
        QString error;
        ASSERT_TRUE(jpegwriter::saveJpeg(dib, path, 90, &error)) << error.toStdString();
        const QImage back = decode(readFile(path));
        ASSERT_EQ(back.size(), picture.size());
        // Quality 90 keeps block colours close; a row shifted by its padding, or the picture
        // upside down, is far off.
        EXPECT_LT(difference(back, picture), 6.0);
        // mirrored(false, true) flips the picture vertically, so this catches a file written
        // upside down.
        EXPECT_GT(difference(back, picture.mirrored(false, true)), 30.0);
    }
}

TEST(saveJpeg, EveryPixelKeepsItsOwnColourSample)
{
    // One-pixel strokes of chart colours on black, as small coloured digits are: with colour
    // shared between neighbouring pixels the strokes fade towards the ground and each other.
    const QColor strokes[] = {QColor(0, 255, 0), QColor(255, 255, 0), QColor(0, 255, 255), QColor(255, 0, 0)};
    // Even columns stay black and odd columns carry strokes. The colour is (x/2 + y/8) % 4, so
    // neighbouring strokes differ in hue.
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 1; x < picture.width(); x += 2)
            picture.setPixelColor(x, y, strokes[(x / 2 + y / 8) % 4]);
    QTemporaryDir dir;
    for (int quality : {90, 75, 100}) {
        SCOPED_TRACE(quality);
        JpegBuffer dib;
        ASSERT_TRUE(dib.createFromPicture(picture));
        const QString path = dir.filePath(QStringLiteral("q%1.jpg").arg(quality));
        ASSERT_TRUE(jpegwriter::saveJpeg(dib, path, quality));
        const QByteArray jpeg = readFile(path);
        tjhandle h = tjInitDecompress();
        // The outputs start at -1 so that a header call which sets nothing cannot pass the checks
        // below.
        int w = 0, hgt = 0, sampling = -1, space = -1;
        ASSERT_EQ(tjDecompressHeader3(h, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                      static_cast<unsigned long>(jpeg.size()), &w, &hgt, &sampling, &space),
                  0);
        tjDestroy(h);
        // 4:4:4 means no chroma subsampling: every pixel keeps its own colour sample.
        EXPECT_EQ(sampling, TJSAMP_444);
        EXPECT_EQ(space, TJCS_YCbCr);
        // Each stroke keeps its hue: the red channel tells green from yellow pixel by pixel.
        const QImage back = decode(jpeg);
        ASSERT_EQ(back.size(), picture.size());
        int wrongHue = 0;
        // Only the stroke columns are checked. A miss of more than 96 in any channel counts as a
        // changed hue.
        for (int y = 0; y < back.height(); ++y)
            for (int x = 1; x < back.width(); x += 2) {
                const QColor want = picture.pixelColor(x, y);
                const QColor got = back.pixelColor(x, y);
                if (std::abs(got.red() - want.red()) > 96 || std::abs(got.green() - want.green()) > 96 ||
                    std::abs(got.blue() - want.blue()) > 96)
                    ++wrongHue;
            }
        EXPECT_EQ(wrongHue, 0);
    }
}

TEST(TournamentImage, IsTheChartSurfaceInItsColoursAndSize)
{
    struct Case {
        const char* chart;
        ChartFont font;
    } cases[] = {
        {"frm16se", ChartFont{}},
        {"frm64de", ChartFont{}},
        {"frm32ms", ChartFont{"DejaVu Serif", 10.0f, true, false, false, false}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        ChartModel chart(tmpl(c.chart));
        chart.setFont(c.font);
        chart.setColours({0x102030, 0xFFFFFF, 0x00FFFF, 0x800000, 0x0000FF, 0x00FF00, 0xFF00FF, 0xFFFFFF, 0x00FFFF});
        chart.setDetail(Detail::TourneyName, "Club Night");
        const QString path = dir.filePath(QStringLiteral("%1.jpg").arg(c.chart));
        // The picture is written through the program's own path and then decoded back. It must
        // match the chart surface in size and stay within a mean difference of 4.
        ASSERT_TRUE(writeTournamentImage(surfacePicture(chart), path));
        const QImage back = decode(readFile(path));
        EXPECT_EQ(back.size(), ChartPainter::surfaceSize(chart));
        EXPECT_LT(difference(back, surfacePicture(chart)), 4.0);
    }
}

TEST(CreateTournamentImage, OffersQlnJpgInPicturesOrHomeAndAddsTheExtension)
{
    TempHome home;
    ChartModel chart(tmpl("frm16se"));
    // Both passes share one home directory, so the Pictures folder made in the second pass is
    // absent from the first.
    for (bool pictures : {false, true}) {
        SCOPED_TRACE(pictures ? "with a pictures folder" : "without one");
        if (pictures) {
            ASSERT_TRUE(QDir(home.dir.path()).mkdir(QStringLiteral("Pictures")));
        }
        DialogPrompter prompter;
        // "night" has no extension and the test expects ".JPG" to be added; "day.jpeg" already has
        // one and is expected to be written as chosen.
        const QString chosen = home.path(pictures ? QStringLiteral("night") : QStringLiteral("day.jpeg"));
        prompter.fileNames = {chosen};
        ASSERT_TRUE(createTournamentImage(nullptr, chart));
        ASSERT_EQ(prompter.opened.size(), 1u);
        EXPECT_EQ(prompter.opened[0].proposed,
                  home.path(pictures ? QStringLiteral("Pictures/QLN.jpg") : QStringLiteral("QLN.jpg")));
        EXPECT_EQ(prompter.opened[0].filter, QStringLiteral("JPEG Files (*.JPG *.jpg);;All Files (*)"));
        EXPECT_EQ(prompter.opened[0].suffix, QStringLiteral("JPG"));
        const QString written = pictures ? chosen + QStringLiteral(".JPG") : chosen;
        EXPECT_FALSE(decode(readFile(written)).isNull()) << written.toStdString();
        // A successful save shows no message at all.
        EXPECT_TRUE(prompter.messages().empty());
    }
}

TEST(CreateTournamentImage, ThePictureIsTakenBeforeTheDialogOpens)
{
    QTemporaryDir dir;
    ChartModel chart(tmpl("frm16de"));
    const QImage before = surfacePicture(chart);
    DialogPrompter prompter;
    prompter.fileNames = {dir.filePath(QStringLiteral("t.jpg"))};
    // The hook runs while the dialog is open. The saved file must still match the colours from
    // before, and must be far from the changed chart.
    prompter.whileOpen = [&] { chart.setColours({0xFFFFFF, 0, 0, 0xFF, 0xFF00, 0xFF0000, 0, 0, 0}); };
    ASSERT_TRUE(createTournamentImage(nullptr, chart));
    const QImage back = decode(readFile(dir.filePath(QStringLiteral("t.jpg"))));
    EXPECT_LT(difference(back, before), 4.0);
    EXPECT_GT(difference(back, surfacePicture(chart)), 40.0);
}

TEST(CreateTournamentImage, CancelOrDecliningTheReplaceWritesNothing)
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.jpg"));
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    ChartModel chart(tmpl("frm16se"));

    DialogPrompter prompter;
    // An empty name is the answer for a cancelled dialog; nothing is written and the call reports
    // failure.
    prompter.fileNames = {QString()};
    EXPECT_FALSE(createTournamentImage(nullptr, chart));

    // No to the replace question goes back to the dialog, on the name chosen; then cancel.
    prompter.fileNames = {old, QString()};
    prompter.answers = {Prompter::Answer::No};
    prompter.opened.clear();
    EXPECT_FALSE(createTournamentImage(nullptr, chart));
    ASSERT_EQ(prompter.opened.size(), 2u);
    EXPECT_EQ(prompter.opened[1].proposed, old);
    const auto asked = prompter.messages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("old.jpg already exists.\nDo you want to replace it?"));
    EXPECT_EQ(readFile(old), QByteArray("not a picture"));
    // Hidden files are listed too, so a temporary file left behind would also fail the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.jpg")});
}

TEST(CreateTournamentImage, AReplacedFileKeepsItsModeAndTimes)
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.jpg"));
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("an older picture");
    f.close();
    const QByteArray file = old.toLocal8Bit();
    // 0604 is an unusual mode, so it cannot match a default mode by chance.
    ASSERT_EQ(::chmod(file.constData(), 0604), 0);
    const struct timespec times[2] = {{981158400, 123456789}, {981244800, 0}};  // February 2001
    ASSERT_EQ(::utimensat(AT_FDCWD, file.constData(), times, 0), 0);

    DialogPrompter prompter;
    prompter.fileNames = {old};
    prompter.answers = {Prompter::Answer::Yes};
    ASSERT_TRUE(createTournamentImage(nullptr, ChartModel(tmpl("frm32se"))));

    struct stat st {};
    ASSERT_EQ(::stat(file.constData(), &st), 0);  // before reading it, which may touch its access time
    EXPECT_FALSE(decode(readFile(old)).isNull());
    // The 07777 mask keeps the permission and special bits and drops the file type bits.
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(st.st_atim.tv_sec, times[0].tv_sec);
    EXPECT_EQ(st.st_atim.tv_nsec, times[0].tv_nsec);
    EXPECT_EQ(st.st_mtim.tv_sec, times[1].tv_sec);
    EXPECT_EQ(st.st_mtim.tv_nsec, times[1].tv_nsec);
}

TEST(TournamentImage, ThroughLinksLandsInTheLastTargetWithItsModeAndTimes)
{
    namespace fs = std::filesystem;
    QTemporaryDir tmp;
    const fs::path dir = tmp.path().toStdString();
    const QImage picture = surfacePicture(ChartModel(tmpl("frm16de")));
    ASSERT_TRUE(writeTournamentImage(picture, tmp.filePath(QStringLiteral("plain.jpg"))));
    const std::string jpeg = readFile(tmp.filePath(QStringLiteral("plain.jpg"))).toStdString();
    const std::string old = "an older picture";
    const struct timespec times[2] = {{981158400, 123456789}, {981244800, 0}};  // February 2001
    // Each layout is built in its own numbered subfolder, so one layout's files cannot affect
    // another.
    int n = 0;
    for (const linklayouts::Layout& layout : linklayouts::all()) {
        SCOPED_TRACE(layout.what);
        const fs::path here = dir / std::to_string(n++);
        linklayouts::build(layout, here, old);
        const fs::path target = here / layout.target;
        const QString given = QString::fromStdString((here / layout.saveTo).string());

        // A refused write, as in a read-only folder.
        fileio::setFaultInjector([](fileio::Step s) { return s == fileio::Step::Create ? EACCES : 0; });
        QString error;
        EXPECT_FALSE(writeTournamentImage(picture, given, &error));
        // The injector is cleared before any expectation, so a failing check cannot leave it
        // active for the next write.
        fileio::setFaultInjector({});
        // The expected text ends with the system message for EACCES.
        EXPECT_EQ(error, QStringLiteral("Failed to save to JPG Permission denied"));
        linklayouts::expectUntouched(layout, here, old);

        // Set only now: reading the old file above may have moved its access time.
        if (layout.targetExists) {
            ASSERT_EQ(::utimensat(AT_FDCWD, target.c_str(), times, 0), 0);
        }
        ASSERT_TRUE(writeTournamentImage(picture, given, &error)) << error.toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);  // before reading it, which may touch its access time
        if (layout.targetExists) {
            EXPECT_EQ(st.st_atim.tv_sec, times[0].tv_sec);
            EXPECT_EQ(st.st_atim.tv_nsec, times[0].tv_nsec);
            EXPECT_EQ(st.st_mtim.tv_sec, times[1].tv_sec);
            EXPECT_EQ(st.st_mtim.tv_nsec, times[1].tv_nsec);
        }
        // The saved bytes must equal the earlier plain write of the same picture.
        linklayouts::expectSaved(layout, here, jpeg);
    }
}

TEST(CreateTournamentImage, AFailedWriteWarnsOnceAndLeavesTheOldPicture)
{
    QTemporaryDir dir;
    // A regular file used as a folder makes the first case's path impossible to create, so that
    // case needs no injected fault.
    const QString blocker = dir.filePath(QStringLiteral("some-file"));
    QFile b(blocker);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.close();
    const QString old = dir.filePath(QStringLiteral("old.jpg"));
    ChartModel chart(tmpl("frm16ms"));
    ASSERT_TRUE(writeTournamentImage(surfacePicture(chart), old));
    const QByteArray oldBytes = readFile(old);

    struct Case {
        const char* what;
        QString path;
        fileio::Step failing;
    } cases[] = {
        {"inside a regular file", blocker + QStringLiteral("/x.jpg"), fileio::Step::Create},
        {"disk full while writing", old, fileio::Step::Write},
        {"rename refused", old, fileio::Step::Rename},
    };
    chart.setDetail(Detail::TourneyName, "a newer picture");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Faults are injected only for cases that write over old.jpg; ENOSPC stands in for the
        // failing step.
        const bool inject = c.path == old;
        if (inject)
            fileio::setFaultInjector([&](fileio::Step s) { return s == c.failing ? ENOSPC : 0; });
        DialogPrompter prompter;
        prompter.fileNames = {c.path};
        prompter.answers = {Prompter::Answer::Yes};
        EXPECT_FALSE(createTournamentImage(nullptr, chart));
        fileio::setFaultInjector({});
        const auto asked = prompter.messages();
        // Only the cases that write over old.jpg first get the replace question, so their warning
        // is the second message.
        ASSERT_EQ(asked.size(), inject ? 2u : 1u);  // the replace question comes first
        EXPECT_EQ(asked.back().title, QStringLiteral("Quillon"));
        EXPECT_EQ(asked.back().text, QStringLiteral("Failed to save the picture to the file: '%1'").arg(c.path));
        EXPECT_EQ(readFile(old), oldBytes);
        // After each failure the old picture's bytes are unchanged and no partial or temporary
        // file is left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("old.jpg"), QStringLiteral("some-file")}));
    }
}
