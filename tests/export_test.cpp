// Copy, Save As and Print, in process on the offscreen platform: what each puts out, read back.
#include "app/layout/window_layout.h"
#include "app/output/chart_file.h"
#include "app/output/chart_file_name.h"
#include "app/output/chart_table.h"
#include "app/window/form1.h"
#include "app/window/legend_label.h"
#include "chart/chart_sound.h"
#include "chart/cycle.h"
#include "toolkit/chart_area.h"
#include "toolkit/chart_marks.h"
#include "toolkit/locale_date_text.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using app::ChartDates;
using app::chartFileName;
using app::ChartFormat;
using app::ChartFormatInfo;
using app::chartFormatOf;
using app::chartFormats;
using app::ChartPicture;
using app::Form1;
using app::LegendLabel;
using app::windowLayout;
using app::writeChartFile;
using chart::Cycles;
using chart::score;
using toolkit::ChartArea;
using toolkit::LocaleDateText;

namespace {

// 15 March 1960, 1 January 1998 and 31 March 1998 as DateValues.
constexpr ChartDates Spring1998{21990, 35796, 35885};

// Runs `act` on the next modal dialog of type T as soon as it shows, while the caller's own
// exec() waits for it; fails the test if none shows.
template <typename T> void onDialog(const std::function<void(T*)>& act, bool* seen) {
    QTimer::singleShot(0, [act, seen] {
        T* dialog = nullptr;
        QVERIFY(QTest::qWaitFor([&dialog] {
            dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            return dialog != nullptr;
        }));
        *seen = true;
        act(dialog);
    });
}

void chooseFile(QFileDialog* dialog, const QString& name, const QString& filter = {}) {
    if (!filter.isEmpty()) {
        dialog->selectNameFilter(filter);
        emit dialog->filterSelected(filter);
    }
    dialog->selectFile(name);
    // QFileDialog's own accept, which checks the name, through QDialog's public one.
    static_cast<QDialog*>(dialog)->accept();
}

// The colour of the three curves and the centre line, counted over an image.
struct Inks {
    int red = 0, green = 0, blue = 0, black = 0;
};

// Text's ink in a row of pixels left of `right`.
bool hasDarkInk(const QImage& image, int y, int right) {
    for (int x = 0; x < right; ++x) {
        if (qGray(image.pixel(x, y)) < 160)
            return true;
    }
    return false;
}

Inks inksOf(const QImage& image) {
    Inks inks;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const auto near = [](int v, int target) { return std::abs(v - target) < 60; };
            if (near(c.red(), 255) && near(c.green(), 0) && near(c.blue(), 0))
                ++inks.red;
            else if (near(c.red(), 0) && near(c.green(), 255) && near(c.blue(), 0))
                ++inks.green;
            else if (near(c.red(), 0) && near(c.green(), 0) && near(c.blue(), 255))
                ++inks.blue;
            else if (c.red() < 60 && c.green() < 60 && c.blue() < 60)
                ++inks.black;
        }
    }
    return inks;
}

// Points the user's documents folder at `documents`, through a configuration folder `config`,
// until the guard returned goes.
QScopeGuard<std::function<void()>> documentsIn(const QString& documents, const QString& config) {
    QFile userDirs(config + QStringLiteral("/user-dirs.dirs"));
    if (userDirs.open(QIODevice::WriteOnly))
        userDirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    userDirs.close();
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    return QScopeGuard<std::function<void()>>([configHome] {
        if (configHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configHome);
    });
}

// What the failure box said.
struct Told {
    bool seen = false;
    QString text;
    QString reason;
};

// Reads and closes the box that says a file could not be saved, when it shows.
void onSaveFailedBox(Told& told) {
    onDialog<QMessageBox>(
        [&told](QMessageBox* box) {
            QCOMPARE(box->objectName(), QStringLiteral("SaveFailedBox"));
            told.text = box->text();
            told.reason = box->informativeText();
            box->accept();
        },
        &told.seen);
}

} // namespace

Q_DECLARE_METATYPE(ChartDates)

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copyPutsAnImageAndATable();
    void pngShowsTheWindowsChart();
    void pngSetsEachLabelOnItsTick();
    void pngLegendIsTheWindows();
    void svgIsWellFormedWithCurvesAsPaths();
    void pdfRendersTheChart();
    void svgAndPdfHoldAPersonsNameAsText_data();
    void svgAndPdfHoldAPersonsNameAsText();
    void csvFollowsTheReadoutsArithmetic_data();
    void csvFollowsTheReadoutsArithmetic();
    void wavHoldsWhatSpacePlaysFromTheTop();
    void failedWriteKeepsTheFileThere_data();
    void failedWriteKeepsTheFileThere();
    void saveAsTakesTheFormatFromNameOrFilterAndKeepsTheFolder();
    void saveAsNamesTheFileAndReasonWhenItFails();
    void saveAsOnAFullDiskKeepsTheOldFile_data();
    void saveAsOnAFullDiskKeepsTheOldFile();
    void printsToPdfThroughTheDialog();
    void printToAFullDiskKeepsTheOldPdf();
    void saveAsOntoANamedPipe_data();
    void saveAsOntoANamedPipe();
    void tablesOfCenturiesAreRefused_data();
    void tablesOfCenturiesAreRefused();
    void fileNameIsDatedWithNoFolderInIt_data();
    void fileNameIsDatedWithNoFolderInIt();
    void saveAsProposesTheDatedName();
    void printsToPdfWithTheDialogsDefaults();
    void enterInThePreviewsZoomBoxDoesNotPrint();
    void nothingToTakeBeforeAChart();
    void datesGivenFillTheBoxesAndDraw();

private:
    void drawSpring1998();
    // The chart of spring 1998, with today on 14 February, as a PNG at the screen's scale.
    struct WrittenPng {
        ChartPicture picture;
        QImage image;
        qreal ratio = 1;
        QPoint device(QPoint logical) const;
    };
    WrittenPng writeSpring1998Png();
    QString path(const QString& name) const { return m_dir->filePath(name); }
    int pagesOf(const QString& pdf);
    // Ctrl+P, then Enter in the preview; `act` is given the print dialog that opens.
    void pressEnterToPrint(const std::function<void(QPrintPreviewDialog*, QPrintDialog*)>& act,
                           bool& seenPreview, bool& seenPrint) {
        onDialog<QPrintPreviewDialog>(
            [&act, &seenPrint](QPrintPreviewDialog* preview) {
                onDialog<QPrintDialog>(
                    [&act, preview](QPrintDialog* dialog) { act(preview, dialog); }, &seenPrint);
                QWidget* focused = preview->focusWidget();
                QTest::keyClick(focused ? focused : preview, Qt::Key_Return);
            },
            &seenPreview);
        ask(&toolkit::ChartArea::printRequested);
    }
    // Mounts a small tmpfs on `folder`, puts `kept` there holding "kept\n", and fills the rest.
    void mountFullDisk(const QString& folder, const QString& kept);
    // Asks the window to copy, save or print, as the chart's menu and shortcuts do.
    void ask(void (toolkit::ChartArea::*request)()) {
        (m_form->findChild<toolkit::ChartArea*>(QStringLiteral("Graph"))->*request)();
    }

    Form1* m_form = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_mounted; ///< a file system the test mounted, unmounted after it
};

void ExportTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_form = new Form1(QLocale("en_US"));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void ExportTest::cleanup() {
    if (!m_mounted.isEmpty())
        QCOMPARE(QProcess::execute(QStringLiteral("umount"), {m_mounted}), 0);
    m_mounted.clear();
    delete m_form;
    m_form = nullptr;
}

void ExportTest::drawSpring1998() {
    m_form->showDates(QStringLiteral("3/15/1960"), QStringLiteral("1/1/1998"),
                      QStringLiteral("3/31/1998"));
    QVERIFY(m_form->chart().drawn());
}

void ExportTest::copyPutsAnImageAndATable() {
    drawSpring1998();
    ask(&toolkit::ChartArea::copyRequested);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY2(data->formats().contains(QStringLiteral("image/png")),
             qPrintable(data->formats().join(' ')));
    QVERIFY(data->hasText());

    // At the screen's device pixels: the picture's logical size times the window's ratio.
    const QImage png = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
    const QSize logical = m_form->picture()->size();
    const qreal ratio = m_form->devicePixelRatioF();
    QCOMPARE(png.size(), QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                               static_cast<int>(std::ceil(logical.height() * ratio))));
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), png.size());

    // A header, then one line a day from 1 January to 31 March 1998, the four-digit year of the
    // locale's short date, the readout's scores.
    const QStringList lines = data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 90);
    QCOMPARE(lines.first(), QStringLiteral("Date\tPhysical\tEmotional\tCognitive"));
    QCOMPARE(lines.at(1), QStringLiteral("1/1/1998\t99\t43\t75"));
    QVERIFY(lines.last().startsWith(QStringLiteral("3/31/1998\t")));
}

ExportTest::WrittenPng ExportTest::writeSpring1998Png() {
    m_form->setClock([] { return QDateTime(QDate(1998, 2, 14), QTime(9, 0)); });
    drawSpring1998();
    WrittenPng png{*m_form->picture(), {}, m_form->devicePixelRatioF()};
    if (const auto error = writeChartFile(path("chart.png"), ChartFormat::Png, png.picture,
                                          m_form->chart().dates(), png.ratio))
        qWarning("%s", qPrintable(*error));
    png.image = QImage(path("chart.png")).convertToFormat(QImage::Format_RGB32);
    return png;
}

QPoint ExportTest::WrittenPng::device(QPoint logical) const {
    return {static_cast<int>(std::round(logical.x() * ratio)),
            static_cast<int>(std::round(logical.y() * ratio))};
}

// The same chart: inside an exported PNG, the drawing, its ticks and today's mark are the window's,
// pixel for pixel, at the screen's scale (this test also runs at 1.25 and 2).
void ExportTest::pngShowsTheWindowsChart() {
    const WrittenPng png = writeSpring1998Png();
    QVERIFY(!png.image.isNull());
    auto* graph = m_form->findChild<ChartArea*>(QStringLiteral("Graph"));
    graph->clearFocus();
    const QImage& drawing = graph->image();
    const QImage inside =
        png.image.copy(QRect(png.device(png.picture.chartRect().topLeft()), drawing.size()));
    QCOMPARE(inside.size(), drawing.size());
    QVERIFY(inside != drawing); // the ticks and today's mark
    const QImage shown = graph->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage windowInside =
        shown.copy(QRect(png.device(QPoint(ChartArea::Border, ChartArea::Border)), drawing.size()));
    QVERIFY(graph->todayRow().has_value());
    QCOMPARE(png.picture.chart().tickRows(), graph->labelRows());

    // At a fractional scale the window's marks, painted in logical pixels over a drawing that
    // starts a fraction of a device pixel in, fall on other device pixels than the picture's;
    // there the two agree off the marks, and at whole scales everywhere.
    const QRect caption = toolkit::chartMarks::todayCaptionRect(
        QRect(QPoint(0, 0), graph->insideSize()), *graph->todayRow(), graph->font());
    QVERIFY(!caption.isEmpty());
    const std::vector<int> tickRows = graph->labelRows();
    const int today = *graph->todayRow();
    const auto onAMark = [&](int x, int y) {
        const QPointF at(x / png.ratio, y / png.ratio);
        const auto near = [&](int row) { return std::abs(at.y() - (row + 0.5)) < 1.5; };
        return caption.adjusted(-1, -1, 1, 1).contains(at.toPoint()) || near(today) ||
               (at.x() < toolkit::chartMarks::TickLength + 1 &&
                std::any_of(tickRows.begin(), tickRows.end(), near));
    };
    const bool whole = png.ratio == std::round(png.ratio);
    for (int y = 0; y < inside.height(); ++y) {
        for (int x = 0; x < inside.width(); ++x) {
            if ((whole || !onAMark(x, y)) && windowInside.pixel(x, y) != inside.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("differs at %1, %2").arg(x).arg(y)));
        }
    }
    const Inks inks = inksOf(inside);
    QVERIFY(inks.red > 300 && inks.green > 300 && inks.blue > 300 && inks.black > 300);
}

// Each label's ink, in the column left of the chart, is centred on its tick's row; the dates'
// captions above the chart stand clear of the first label's ink.
void ExportTest::pngSetsEachLabelOnItsTick() {
    const WrittenPng png = writeSpring1998Png();
    QVERIFY(!png.image.isNull());
    const std::vector<int> ticks = png.picture.chart().tickRows();
    QCOMPARE(ticks.size(), std::size_t{12});
    const QRect chart = png.picture.chartRect();
    const double reach = (QFontMetrics(QGuiApplication::font())
                                  .tightBoundingRect(QStringLiteral("1/1/1998"))
                                  .height() /
                              2.0 +
                          2) *
                         png.ratio;
    const int labelsRight = png.device(chart.topLeft()).x() - 2;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const double rowMiddle = (chart.top() + ticks[i] + 0.5) * png.ratio;
        QList<int> inked;
        for (int y = static_cast<int>(rowMiddle - reach); y < rowMiddle + reach; ++y) {
            if (hasDarkInk(png.image, y, labelsRight))
                inked << y;
        }
        QVERIFY2(!inked.isEmpty(), qPrintable(QString::number(i)));
        const double middle = (inked.first() + inked.last() + 1) / 2.0;
        QVERIFY2(std::abs(middle - rowMiddle) <= 1.5 * png.ratio,
                 qPrintable(QStringLiteral("label %1: ink %2 to %3, row at %4")
                                .arg(i)
                                .arg(inked.first())
                                .arg(inked.last())
                                .arg(rowMiddle)));
    }
}

// Each legend's piece of curve is the window's: every pixel the window's legend draws over its
// background, at whole scales, where the two stand on whole device pixels alike.
void ExportTest::pngLegendIsTheWindows() {
    const WrittenPng png = writeSpring1998Png();
    QVERIFY(!png.image.isNull());
    if (png.ratio != std::round(png.ratio))
        QSKIP("the legend's pieces stand on fractions of a device pixel in the window");
    const auto legends = m_form->findChildren<LegendLabel*>();
    QCOMPARE(legends.size(), qsizetype{3});
    for (LegendLabel* legend : legends) {
        const auto cycle = static_cast<std::size_t>(
            std::find_if(Cycles.begin(), Cycles.end(),
                         [&](const chart::Cycle& c) {
                             return toolkit::toQColor(c.colour) == legend->curveColour();
                         }) -
            Cycles.begin());
        const QImage label = legend->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect stroke = legend->strokeRect();
        const QRect exported = png.picture.legendStroke(cycle);
        QCOMPARE(exported.size(), stroke.size());
        const QRgb background = label.pixel(label.width() - 1, 0);
        const QSize device(static_cast<int>(stroke.width() * png.ratio),
                           static_cast<int>(stroke.height() * png.ratio));
        const QImage window = label.copy(QRect(png.device(stroke.topLeft()), device));
        const QImage picture = png.image.copy(QRect(png.device(exported.topLeft()), device));
        int drawn = 0;
        for (int y = 0; y < device.height(); ++y) {
            for (int x = 0; x < device.width(); ++x) {
                if (window.pixel(x, y) == background)
                    continue;
                ++drawn;
                QCOMPARE(picture.pixel(x, y), window.pixel(x, y));
            }
        }
        QVERIFY(drawn > 20);
    }
}

void ExportTest::svgIsWellFormedWithCurvesAsPaths() {
    drawSpring1998();
    const auto svgError = writeChartFile(path("chart.svg"), ChartFormat::Svg, *m_form->picture(),
                                         m_form->chart().dates());
    QVERIFY2(!svgError, qPrintable(svgError.value_or(QString())));
    QFile file(path("chart.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList pathStrokes;
    // The most line segments in one path, for each stroke colour.
    QHash<QString, qsizetype> longestPath;
    QStringList texts;
    QString stroke;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.attributes().hasAttribute(QStringLiteral("stroke")))
            stroke = xml.attributes().value(QStringLiteral("stroke")).toString();
        if (xml.name() == QStringLiteral("path")) {
            pathStrokes.append(stroke);
            const qsizetype segments =
                xml.attributes().value(QStringLiteral("d")).count(QLatin1Char('L'));
            longestPath[stroke] = std::max(longestPath.value(stroke), segments);
        } else if (xml.name() == QStringLiteral("text"))
            texts.append(xml.readElementText());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Each curve runs as a path in its colour, a row a segment, not as a line a row: the chart
    // holds about 360 rows, broken only where a peak or low reaches to the edge. And the centre
    // line.
    for (const char* colour : {"#ff0000", "#00ff00", "#0000ff"})
        QVERIFY2(longestPath.value(QLatin1String(colour)) >= 20,
                 qPrintable(QStringLiteral("%1: %2")
                                .arg(QLatin1String(colour))
                                .arg(longestPath.value(QLatin1String(colour)))));
    QVERIFY2(pathStrokes.contains(QStringLiteral("#000000")), qPrintable(pathStrokes.join(' ')));
    // Self-explaining: the dates, the labels and the legend are text.
    for (const char* words : {"3/15/1960", "1/1/1998", "3/23/1998", "Cognitive"})
        QVERIFY2(texts.join(' ').contains(QLatin1String(words)), qPrintable(texts.join('|')));
}

void ExportTest::pdfRendersTheChart() {
    drawSpring1998();
    QVERIFY(!writeChartFile(path("chart.pdf"), ChartFormat::Pdf, *m_form->picture(),
                            m_form->chart().dates()));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), path("chart.pdf"), path("rendered")});
    QVERIFY(render.waitForFinished(30000));
    QCOMPARE(render.exitCode(), 0);
    const QImage page(path("rendered.png"));
    // One page of the picture's size, with the three curves, the centre line and the texts.
    QVERIFY2(std::abs(page.width() - m_form->picture()->size().width()) <= 1,
             qPrintable(QString::number(page.width())));
    const Inks inks = inksOf(page);
    QVERIFY(inks.red > 300 && inks.green > 300 && inks.blue > 300 && inks.black > 300);
}

void ExportTest::svgAndPdfHoldAPersonsNameAsText_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("an ampersand") << "Tom & Jerry";
    QTest::newRow("a script") << "<script>alert(1)</script>";
    QTest::newRow("the end of a CDATA section and quotes") << "Ann ]]> \"Lee\" 'L'";
    QTest::newRow("an entity") << "Ann &amp; &lt;Lee&gt;";
    QTest::newRow("a PDF string's delimiters") << "Ann (Lee) \\ Bob) (";
    QTest::newRow("an override and accents") << QStringLiteral("\u202EAnn Lée");
}

namespace {

// An SVG file as an XML parser reads it: the kinds of element in it, its title, and its drawn
// texts one after another.
struct ReadSvg {
    QStringList elements;
    QString title;
    QString texts;
    QString error;
};

ReadSvg readSvg(const QString& fileName) {
    ReadSvg read;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = file.errorString();
        return read;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        read.elements << xml.name().toString();
        if (xml.name() == QStringLiteral("title"))
            read.title = xml.readElementText();
        else if (xml.name() == QStringLiteral("text"))
            read.texts += xml.readElementText();
    }
    if (xml.hasError())
        read.error = xml.errorString();
    read.elements.removeDuplicates();
    read.elements.sort();
    return read;
}

} // namespace

// A kept person's name in a picture's title and caption is text, whatever it holds: the SVG
// reads in an XML parser with the title and the caption as given and no kind of element the
// picture without the name lacks; the PDF's title reads back as given.
void ExportTest::svgAndPdfHoldAPersonsNameAsText() {
    QFETCH(QString, name);
    drawSpring1998();
    QVERIFY(!writeChartFile(path("nameless.svg"), ChartFormat::Svg, *m_form->picture(),
                            m_form->chart().dates()));
    ChartPicture picture = *m_form->picture();
    picture.setPerson(name);
    const QString title = picture.title();
    QVERIFY(title.contains(name));
    QVERIFY(!writeChartFile(path("named.svg"), ChartFormat::Svg, picture, m_form->chart().dates()));
    const ReadSvg named = readSvg(path("named.svg"));
    QVERIFY2(named.error.isEmpty(), qPrintable(named.error));
    QCOMPARE(named.title, title);
    QVERIFY2(named.texts.contains(name), qPrintable(named.texts));
    QCOMPARE(named.elements, readSvg(path("nameless.svg")).elements);

    QVERIFY(!writeChartFile(path("named.pdf"), ChartFormat::Pdf, picture, m_form->chart().dates()));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                            path("named.pdf")});
    QVERIFY(info.waitForFinished(30000));
    QCOMPARE(info.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(info.readAllStandardOutput()).split(u'\n');
    const auto titleLine = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("Title:"));
    });
    QVERIFY(titleLine != lines.end());
    QCOMPARE(titleLine->mid(6).trimmed(), title);
}

void ExportTest::csvFollowsTheReadoutsArithmetic_data() {
    QTest::addColumn<ChartDates>("dates");
    QTest::addColumn<QString>("firstDate");
    QTest::addColumn<int>("days");
    QTest::newRow("spring 1998") << Spring1998 << "1998-01-01" << 90;
    QTest::newRow("start equals end") << ChartDates{21990, 35796, 35796} << "1998-01-01" << 1;
    QTest::newRow("birth equals start") << ChartDates{35796, 35796, 35800} << "1998-01-01" << 5;
    // A time of day moves every moment of the span, and each line says so.
    QTest::newRow("start at noon")
        << ChartDates{21990, 35796.5, 35799} << "1998-01-01T12:00:00" << 3;
}

void ExportTest::csvFollowsTheReadoutsArithmetic() {
    QFETCH(ChartDates, dates);
    QFETCH(QString, firstDate);
    QFETCH(int, days);
    const LocaleDateText iso(QLocale::c());
    const ChartPicture picture(dates, iso, windowLayout().chartInside(), QGuiApplication::font());
    QVERIFY(!writeChartFile(path("days.csv"), ChartFormat::Csv, picture, dates));
    QFile file(path("days.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.first(), QByteArray("date,physical,emotional,cognitive"));
    QCOMPARE(lines.last(), QByteArray());
    QCOMPARE(lines.size(), days + 2);
    QCOMPARE(lines.at(1).split(',').first(), firstDate.toLatin1());
    for (int k = 0; k < days; ++k) {
        const QList<QByteArray> fields = lines.at(k + 1).split(',');
        QCOMPARE(fields.size(), 4);
        for (std::size_t i = 0; i < Cycles.size(); ++i)
            QCOMPARE(fields.at(static_cast<int>(i) + 1).toInt(),
                     static_cast<int>(score(Cycles[i], dates.start + k - dates.birth)));
    }
}

void ExportTest::wavHoldsWhatSpacePlaysFromTheTop() {
    drawSpring1998();
    const auto error = writeChartFile(path("chart.wav"), ChartFormat::Wav, *m_form->picture(),
                                      m_form->chart().dates());
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    QFile file(path("chart.wav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::string sound = chart::wavBytes(
        chart::renderChartSound(Spring1998.birth, Spring1998.start, Spring1998.end));
    QVERIFY(file.readAll() == QByteArray(sound.data(), static_cast<qsizetype>(sound.size())));
}

void ExportTest::failedWriteKeepsTheFileThere_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    QTest::newRow("a missing folder") << "missing/chart.png" << false;
    // Read-only even for root: a file's name used as a folder, and /proc.
    QTest::newRow("a file as its folder") << "plain.txt/chart.png" << false;
    QTest::newRow("/proc") << "/proc/trivane-chart.csv" << false;
    QTest::newRow("a sound in a missing folder") << "missing/chart.wav" << false;
    // A folder in the file's place cannot be replaced by a file; what was there stays.
    QTest::newRow("a folder in its place") << "taken.pdf" << true;
}

void ExportTest::failedWriteKeepsTheFileThere() {
    QFETCH(QString, name);
    QFETCH(bool, existing);
    drawSpring1998();
    QFile plain(path("plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("kept\n");
    plain.close();
    if (existing)
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("taken.pdf/inside")));
    const QString file = name.startsWith(QLatin1Char('/')) ? name : path(name);
    const auto error =
        writeChartFile(file, *chartFormatOf(file), *m_form->picture(), m_form->chart().dates());
    QVERIFY(error);
    QVERIFY(!error->isEmpty());
    QCOMPARE(QFileInfo(file).isDir(), existing);
    QVERIFY(QFileInfo::exists(path(QStringLiteral("taken.pdf/inside"))) == existing);
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(plain.readAll(), QByteArray("kept\n"));
    // No temporary file left behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"plain.txt"});
}

void ExportTest::saveAsTakesTheFormatFromNameOrFilterAndKeepsTheFolder() {
    drawSpring1998();
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("first")));
    bool seen = false;
    // A name with its extension: the extension decides, whatever the filter.
    onDialog<QFileDialog>(
        [this](QFileDialog* dialog) {
            dialog->setDirectory(path("first"));
            chooseFile(dialog, path("first/by-name.SVG"));
        },
        &seen);
    ask(&toolkit::ChartArea::saveRequested);
    QVERIFY(seen);
    QFile svg(path("first/by-name.SVG"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("<svg"));

    // A bare name: the filter chosen decides, and the name gets its extension. The dialog opens
    // where the last chart went.
    seen = false;
    QString openedIn;
    onDialog<QFileDialog>(
        [&openedIn](QFileDialog* dialog) {
            openedIn = dialog->directory().absolutePath();
            const QString csv = dialog->nameFilters().filter(QStringLiteral("*.csv")).value(0);
            chooseFile(dialog, QStringLiteral("by-filter"), csv);
        },
        &seen);
    ask(&toolkit::ChartArea::saveRequested);
    QVERIFY(seen);
    QCOMPARE(openedIn, QDir(path("first")).absolutePath());
    QFile csv(path("first/by-filter.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QVERIFY(csv.readLine().startsWith("date,physical"));

    // Every format the command line writes is offered, the sound too.
    seen = false;
    QStringList offered;
    onDialog<QFileDialog>(
        [&offered](QFileDialog* dialog) {
            offered = dialog->nameFilters();
            chooseFile(dialog, QStringLiteral("by-filter"),
                       offered.filter(QStringLiteral("*.wav")).value(0));
        },
        &seen);
    ask(&toolkit::ChartArea::saveRequested);
    QVERIFY(seen);
    QCOMPARE(offered.size(), static_cast<qsizetype>(chartFormats().size()));
    for (const ChartFormatInfo& format : chartFormats())
        QCOMPARE(
            offered.filter(QLatin1String("(*.") + QLatin1String(format.extension) + ')').size(), 1);
    QVERIFY(offered.contains(QStringLiteral("WAV sound of the chart (*.wav)")));
    QFile wav(path("first/by-filter.wav"));
    QVERIFY(wav.open(QIODevice::ReadOnly));
    QVERIFY(wav.read(4) == "RIFF");
}

void ExportTest::saveAsNamesTheFileAndReasonWhenItFails() {
    drawSpring1998();
    const QString target = path("missing/chart.png");
    bool seenDialog = false;
    bool seenBox = false;
    QString text;
    QString reason;
    onDialog<QFileDialog>(
        [&, target](QFileDialog* dialog) {
            onDialog<QMessageBox>(
                [&](QMessageBox* box) {
                    text = box->text();
                    reason = box->informativeText();
                    box->accept();
                },
                &seenBox);
            chooseFile(dialog, target);
        },
        &seenDialog);
    ask(&toolkit::ChartArea::saveRequested);
    QVERIFY(seenDialog);
    QVERIFY(seenBox);
    QVERIFY2(text.contains(target), qPrintable(text));
    QVERIFY2(reason.contains(QStringLiteral("No such file or directory")), qPrintable(reason));
    QVERIFY(!QFileInfo::exists(target));
}

void ExportTest::saveAsOnAFullDiskKeepsTheOldFile_data() {
    QTest::addColumn<QString>("name");
    for (const ChartFormatInfo& format : chartFormats())
        QTest::newRow(format.extension) << QStringLiteral("k.") + QLatin1String(format.extension);
}

// A real full file system, a small tmpfs the test mounts: the box names the file and the system's
// reason, and the old file stays whole with nothing left beside it.
void ExportTest::saveAsOnAFullDiskKeepsTheOldFile() {
    QFETCH(QString, name);
    if (::geteuid() != 0)
        QSKIP("a full file system needs root to mount a tmpfs");
    const QString small = path(QStringLiteral("small"));
    mountFullDisk(small, name);
    if (QTest::currentTestFailed())
        return;
    const QString target = small + QLatin1Char('/') + name;
    QFile old(target);
    drawSpring1998();
    bool seenDialog = false;
    bool seenBox = false;
    QString text;
    QString reason;
    onDialog<QFileDialog>(
        [&, target](QFileDialog* dialog) {
            onDialog<QMessageBox>(
                [&](QMessageBox* box) {
                    text = box->text();
                    reason = box->informativeText();
                    box->accept();
                },
                &seenBox);
            // The old file is there to be replaced: no question about it here.
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            chooseFile(dialog, target);
        },
        &seenDialog);
    ask(&toolkit::ChartArea::saveRequested);
    QVERIFY(seenDialog);
    QVERIFY(seenBox);
    QCOMPARE(text, QStringLiteral("The chart could not be saved as %1.").arg(target));
    QCOMPARE(reason, QStringLiteral("No space left on device"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("kept\n"));
    QCOMPARE(QDir(small).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"filler", name}));
}

void ExportTest::mountFullDisk(const QString& folder, const QString& kept) {
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                               {"-t", "tmpfs", "-o", "size=64k", "trivane-test", folder}),
             0);
    m_mounted = folder;
    QFile old(folder + QLatin1Char('/') + kept);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("kept\n");
    old.close();
    const int fill = ::open(QFile::encodeName(folder + "/filler").constData(),
                            O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fill >= 0);
    const QByteArray zeros(4096, '\0');
    while (::write(fill, zeros.constData(), static_cast<std::size_t>(zeros.size())) > 0) {
    }
    ::close(fill);
}

// No printer here: the preview's print dialog offers a PDF file all the same.
void ExportTest::printsToPdfThroughTheDialog() {
    drawSpring1998();
    const QString target = path("printed.pdf");
    bool seenPreview = false;
    bool seenFile = false;
    onDialog<QPrintPreviewDialog>(
        [&, target](QPrintPreviewDialog* preview) {
            // Qt's own print dialog, whose list of printers always ends with a PDF file.
            onDialog<QPrintDialog>(
                [target](QPrintDialog* dialog) {
                    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
                    auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                    QVERIFY(printers && fileName);
                    const int pdf = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
                    QVERIFY(pdf >= 0);
                    printers->setCurrentIndex(pdf);
                    fileName->setText(target);
                    dialog->accept();
                },
                &seenFile);
            QAction* print = nullptr;
            for (QAction* action : preview->findChildren<QAction*>()) {
                if (action->text().contains(QStringLiteral("Print")) && action->isEnabled() &&
                    !action->text().contains(QStringLiteral("setup"), Qt::CaseInsensitive))
                    print = action;
            }
            QVERIFY(print);
            print->trigger();
        },
        &seenPreview);
    ask(&toolkit::ChartArea::printRequested);
    QVERIFY(seenPreview);
    QVERIFY(seenFile);

    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"),
                                              QStringLiteral("-png"), target, path("page")});
    QVERIFY(render.waitForFinished(30000));
    QCOMPARE(render.exitCode(), 0);
    // One page, the picture fitted to it.
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("page*.png")}).size(), 1);
    const QImage page(path(QDir(m_dir->path()).entryList({QStringLiteral("page*.png")}).first()));
    const Inks inks = inksOf(page);
    QVERIFY(inks.red > 100 && inks.green > 100 && inks.blue > 100);
}

// Ctrl+P, Enter, Enter and Yes at Qt's question whether to replace the PDF, on a full disk: the
// old PDF stays whole, with nothing beside it, and the box Save As shows says why. The preview
// stays open for another try.
void ExportTest::printToAFullDiskKeepsTheOldPdf() {
    if (::geteuid() != 0)
        QSKIP("a full file system needs root to mount a tmpfs");
    const QString documents = path(QStringLiteral("Documents"));
    const QString name = QStringLiteral("cycles-1998-01-01-to-1998-03-31.pdf");
    mountFullDisk(documents, name);
    if (QTest::currentTestFailed())
        return;
    const auto restore = documentsIn(documents, m_dir->path());
    drawSpring1998();
    bool seenPreview = false;
    bool seenPrint = false;
    bool seenQuestion = false;
    Told told;
    bool stayedOpen = false;
    pressEnterToPrint(
        [&](QPrintPreviewDialog* preview, QPrintDialog* dialog) {
            onDialog<QMessageBox>(
                [&](QMessageBox* question) {
                    QVERIFY(question->button(QMessageBox::Yes));
                    onSaveFailedBox(told);
                    QTimer::singleShot(0, preview, [&stayedOpen, preview] {
                        QVERIFY(QTest::qWaitFor(
                            [preview] { return QApplication::activeModalWidget() == preview; }));
                        stayedOpen = preview->isVisible();
                        preview->reject();
                    });
                    question->button(QMessageBox::Yes)->click();
                },
                &seenQuestion);
            QTest::keyClick(dialog, Qt::Key_Return);
        },
        seenPreview, seenPrint);
    QVERIFY(seenPreview && seenPrint && seenQuestion && told.seen);
    QVERIFY(stayedOpen);
    const QString target = QDir(documents).filePath(name);
    QCOMPARE(told.text, QStringLiteral("The chart could not be saved as %1.").arg(target));
    QCOMPARE(told.reason, QStringLiteral("No space left on device"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("kept\n"));
    QCOMPARE(QDir(documents).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({name, "filler"}));
}

void ExportTest::saveAsOntoANamedPipe_data() {
    QTest::addColumn<bool>("reader");
    QTest::newRow("with no reader") << false;
    QTest::newRow("with a reader") << true;
}

// A named pipe with no reader is refused at once, with the reason, where it held the window until
// something read it; one with a reader takes the table. Should the window wait all the same, a
// reader comes after some seconds, so that the test fails on the time rather than hangs.
void ExportTest::saveAsOntoANamedPipe() {
    QFETCH(bool, reader);
    drawSpring1998();
    const QString pipe = path(QStringLiteral("pipe.csv"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    std::atomic<bool> done{false};
    QByteArray read;
    std::thread reading([&] {
        if (!reader) {
            for (int waited = 0; waited < 100 && !done; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (done)
                return;
        }
        const int end = ::open(QFile::encodeName(pipe).constData(),
                               O_RDONLY | O_CLOEXEC | (reader ? 0 : O_NONBLOCK));
        if (end < 0)
            return;
        std::array<char, 4096> buffer{};
        for (;;) {
            const auto got = ::read(end, buffer.data(), buffer.size());
            if (got > 0)
                read.append(buffer.data(), got);
            else if (got == 0 || errno != EAGAIN)
                break;
        }
        ::close(end);
    });
    // A reader still waiting for a writer (should the save not have opened the pipe) is let go.
    const auto finish = [&] {
        done = true;
        if (reader)
            ::close(::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        if (reading.joinable())
            reading.join();
    };
    const auto join = qScopeGuard(finish);
    bool seenDialog = false;
    Told told;
    onDialog<QFileDialog>(
        [&](QFileDialog* dialog) {
            if (!reader)
                onSaveFailedBox(told);
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            chooseFile(dialog, pipe);
        },
        &seenDialog);
    QElapsedTimer saving;
    saving.start();
    ask(&toolkit::ChartArea::saveRequested);
    const qint64 took = saving.elapsed();
    QVERIFY(seenDialog);
    QVERIFY2(took < 2000, qPrintable(QString::number(took)));
    QVERIFY(!QFileInfo(pipe).isFile() && QFileInfo::exists(pipe));
    if (reader) {
        finish();
        QCOMPARE(read, app::csvTable(m_form->picture()->chart()));
    } else {
        QVERIFY(told.seen);
        QCOMPARE(told.text, QStringLiteral("The chart could not be saved as %1.").arg(pipe));
        QCOMPARE(told.reason, QStringLiteral("Nothing is reading this named pipe."));
    }
}

void ExportTest::tablesOfCenturiesAreRefused_data() {
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    // 1 January 1600 to 31 December 2099 is 500 years to the day.
    QTest::newRow("500 years, a table") << "12/31/2099"
                                        << "long.csv" << false;
    QTest::newRow("a day more, a table") << "1/1/2100"
                                         << "long.csv" << true;
    QTest::newRow("a day more, a calendar") << "1/1/2100"
                                            << "long.ics" << true;
    QTest::newRow("a day more, a picture") << "1/1/2100"
                                           << "long.png" << false;
}

// Save As says why it refuses; the clipboard takes the picture of the chart without its table.
void ExportTest::tablesOfCenturiesAreRefused() {
    QFETCH(QString, end);
    QFETCH(QString, name);
    QFETCH(bool, refused);
    m_form->showDates(QStringLiteral("1/1/1600"), QStringLiteral("1/1/1600"), end);
    QVERIFY(m_form->chart().drawn());
    const QString target = path(name);
    bool seenDialog = false;
    Told told;
    onDialog<QFileDialog>(
        [&](QFileDialog* dialog) {
            if (refused)
                onSaveFailedBox(told);
            chooseFile(dialog, target);
        },
        &seenDialog);
    ask(&toolkit::ChartArea::saveRequested);
    QVERIFY(seenDialog);
    QCOMPARE(told.seen, refused);
    QCOMPARE(QFileInfo::exists(target), !refused);
    if (refused)
        QVERIFY2(told.reason.startsWith(QStringLiteral(
                     "A table of the days or a calendar covers at most 500 years (182,621 days)")),
                 qPrintable(told.reason));
    ask(&toolkit::ChartArea::copyRequested);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasImage());
    QCOMPARE(copied->hasText(), end == QLatin1String("12/31/2099"));
}

// Renders a PDF at a low resolution; the number of pages, each of which holds the three curves.
int ExportTest::pagesOf(const QString& pdf) {
    const QString prefix = path(QFileInfo(pdf).completeBaseName() + QStringLiteral("-page"));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), pdf, prefix});
    if (!render.waitForFinished(30000) || render.exitCode() != 0)
        return -1;
    const QStringList pages =
        QDir(m_dir->path()).entryList({QFileInfo(prefix).fileName() + QStringLiteral("*.png")});
    for (const QString& page : pages) {
        const Inks inks = inksOf(QImage(path(page)));
        if (inks.red < 100 || inks.green < 100 || inks.blue < 100)
            return -1;
    }
    return static_cast<int>(pages.size());
}

// Reads every text as it is given, but for the file name's words, which hold separators.
class SeparatorsTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (QLatin1String(context) == QLatin1String("ChartFileName"))
            return QStringLiteral("a/b\\c:%1 %2");
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
    bool isEmpty() const override { return false; }
};

void ExportTest::fileNameIsDatedWithNoFolderInIt_data() {
    QTest::addColumn<ChartDates>("dates");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("separatorsInTranslation");
    QTest::addColumn<QString>("expected");
    QTest::newRow("spring 1998") << Spring1998 << "pdf" << false
                                 << "cycles-1998-01-01-to-1998-03-31.pdf";
    // The day a moment falls on, late in the day as early.
    QTest::newRow("times of day") << ChartDates{21990, 35796.75, 35885.9999} << "png" << false
                                  << "cycles-1998-01-01-to-1998-03-31.png";
    QTest::newRow("before day zero") << ChartDates{-1000, -700.5, -600} << "csv" << false
                                     << "cycles-1898-01-28-to-1898-05-09.csv";
    QTest::newRow("a three-digit year") << ChartDates{-330000, -329081, -328717} << "svg" << false
                                        << "cycles-0999-01-01-to-0999-12-31.svg";
    QTest::newRow("a translation with separators")
        << Spring1998 << "pdf" << true << "a-b-c-1998-01-01 1998-03-31.pdf";
}

void ExportTest::fileNameIsDatedWithNoFolderInIt() {
    QFETCH(ChartDates, dates);
    QFETCH(QString, extension);
    QFETCH(bool, separatorsInTranslation);
    QFETCH(QString, expected);
    SeparatorsTranslator translator;
    if (separatorsInTranslation)
        QCoreApplication::installTranslator(&translator);
    const QString name = chartFileName(dates, extension);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(name, expected);
}

void ExportTest::saveAsProposesTheDatedName() {
    drawSpring1998();
    bool seen = false;
    QString proposed;
    onDialog<QFileDialog>(
        [&proposed](QFileDialog* dialog) {
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->reject();
        },
        &seen);
    ask(&toolkit::ChartArea::saveRequested);
    QVERIFY(seen);
    QCOMPARE(proposed, QStringLiteral("cycles-1998-01-01-to-1998-03-31.png"));
}

// Ctrl+P, then Enter in the preview and Enter in the print dialog: with no printer (the tests
// point Qt at a print server that is not there) the dialog writes a PDF under the chart's name
// in the user's documents folder.
void ExportTest::printsToPdfWithTheDialogsDefaults() {
    const QString documents = path(QStringLiteral("Documents"));
    QVERIFY(QDir().mkpath(documents));
    const auto restore = documentsIn(documents, m_dir->path());
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);

    drawSpring1998();
    bool seenPreview = false;
    bool seenPrint = false;
    QString proposed;
    pressEnterToPrint(
        [&proposed](QPrintPreviewDialog* preview, QPrintDialog* dialog) {
            auto* print = preview->findChild<QPushButton*>(QStringLiteral("PrintButton"));
            QVERIFY(print && print->isDefault() && print->focusPolicy() & Qt::TabFocus);
            auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(fileName);
            proposed = fileName->text();
            QTest::keyClick(dialog, Qt::Key_Return);
        },
        seenPreview, seenPrint);
    QVERIFY(seenPreview);
    QVERIFY(seenPrint);
    const QString expected =
        QDir(documents).filePath(QStringLiteral("cycles-1998-01-01-to-1998-03-31.pdf"));
    QCOMPARE(proposed, expected);
    QCOMPARE(pagesOf(expected), 1);
}

// Enter in the zoom box sets the zoom; it does not reach the default button and print.
void ExportTest::enterInThePreviewsZoomBoxDoesNotPrint() {
    drawSpring1998();
    bool seenPreview = false;
    bool printed = false;
    QString zoomed;
    onDialog<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog* preview) {
            auto* zoom = preview->findChild<QComboBox*>();
            QVERIFY(zoom && zoom->lineEdit());
            zoom->setFocus();
            zoom->lineEdit()->selectAll();
            QTest::keyClicks(zoom->lineEdit(), QStringLiteral("150"));
            // Should a print dialog open, it would hold the key's call until it closed.
            QTimer::singleShot(0, [&printed] {
                if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                    printed = true;
                    dialog->reject();
                }
            });
            QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
            QCoreApplication::processEvents();
            zoomed = zoom->currentText();
            preview->reject();
        },
        &seenPreview);
    ask(&toolkit::ChartArea::printRequested);
    QVERIFY(seenPreview);
    QVERIFY(!printed);
    QCOMPARE(zoomed, QStringLiteral("150%"));
}

void ExportTest::nothingToTakeBeforeAChart() {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QVERIFY(!m_form->picture());
    ask(&toolkit::ChartArea::copyRequested);
    ask(&toolkit::ChartArea::saveRequested);
    ask(&toolkit::ChartArea::printRequested);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

void ExportTest::datesGivenFillTheBoxesAndDraw() {
    m_form->showDates(QStringLiteral("1960-03-15"), {}, {});
    QCOMPARE(m_form->findChild<QLineEdit*>(QStringLiteral("Bday"))->text(),
             QStringLiteral("1960-03-15"));
    QVERIFY(!m_form->chart().state().Drawn);
    m_form->showDates(QStringLiteral("1960-03-15"), QStringLiteral("1998-01-01"),
                      QStringLiteral("1998-03-31"));
    QVERIFY(m_form->chart().state().Drawn);
    QCOMPARE(m_form->chart().state().Pixel0Day, 35796.0);
}

QTEST_MAIN(ExportTest)
#include "export_test.moc"
