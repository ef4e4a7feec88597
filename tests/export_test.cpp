// Copy, Save As and Print, in process on the offscreen platform: what each puts out, read back.
#include "app/chart_file.h"
#include "app/chart_table.h"
#include "app/form1.h"
#include "chart/cycle.h"
#include "toolkit/chart_area.h"
#include "toolkit/locale_date_text.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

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

} // namespace

Q_DECLARE_METATYPE(ChartDates)

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copyPutsAnImageAndATable();
    void pngShowsTheWindowsChart();
    void svgIsWellFormedWithCurvesAsPaths();
    void pdfRendersTheChart();
    void csvFollowsTheReadoutsArithmetic_data();
    void csvFollowsTheReadoutsArithmetic();
    void failedWriteKeepsTheFileThere_data();
    void failedWriteKeepsTheFileThere();
    void saveAsTakesTheFormatFromNameOrFilterAndKeepsTheFolder();
    void saveAsNamesTheFileAndReasonWhenItFails();
    void saveAsOnAFullDiskKeepsTheOldFile_data();
    void saveAsOnAFullDiskKeepsTheOldFile();
    void printsToPdfThroughTheDialog();
    void nothingToTakeBeforeAChart();
    void datesGivenFillTheBoxesAndDraw();

private:
    void drawSpring1998();
    QString path(const QString& name) const { return m_dir->filePath(name); }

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
    QVERIFY(m_form->drawnDates());
}

void ExportTest::copyPutsAnImageAndATable() {
    drawSpring1998();
    m_form->copyChart();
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

// The same drawing: the chart inside an exported PNG is the window's chart, pixel for pixel, at
// the screen's scale (this test also runs at 1.25 and 2).
void ExportTest::pngShowsTheWindowsChart() {
    drawSpring1998();
    const ChartDates dates = *m_form->drawnDates();
    const auto picture = m_form->picture();
    const qreal ratio = m_form->devicePixelRatioF();
    QVERIFY(!writeChartFile(path("chart.png"), ChartFormat::Png, *picture, dates, ratio));

    const QImage written(path("chart.png"));
    const QImage& window = m_form->findChild<ChartArea*>(QStringLiteral("Graph"))->image();
    const QRect chart = picture->chartRect();
    const QPoint corner(static_cast<int>(std::round(chart.left() * ratio)),
                        static_cast<int>(std::round(chart.top() * ratio)));
    const QImage inside =
        written.copy(QRect(corner, window.size())).convertToFormat(window.format());
    QCOMPARE(inside.size(), window.size());
    QVERIFY(inside == window);
    const Inks inks = inksOf(inside);
    QVERIFY(inks.red > 300 && inks.green > 300 && inks.blue > 300 && inks.black > 300);
}

void ExportTest::svgIsWellFormedWithCurvesAsPaths() {
    drawSpring1998();
    QVERIFY(!writeChartFile(path("chart.svg"), ChartFormat::Svg, *m_form->picture(),
                            *m_form->drawnDates()));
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
        }
        else if (xml.name() == QStringLiteral("text"))
            texts.append(xml.readElementText());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Each curve runs as a path in its colour, a row a segment, not as a line a row: the chart
    // holds about 360 rows, broken only where a peak or low reaches to the edge. And the centre line.
    for (const char* colour : {"#ff0000", "#00ff00", "#0000ff"})
        QVERIFY2(longestPath.value(QLatin1String(colour)) >= 20,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(colour))
                                .arg(longestPath.value(QLatin1String(colour)))));
    QVERIFY2(pathStrokes.contains(QStringLiteral("#000000")), qPrintable(pathStrokes.join(' ')));
    // Self-explaining: the dates, the labels and the legend are text.
    for (const char* words : {"3/15/1960", "1/1/1998", "3/23/1998", "Cognitive"})
        QVERIFY2(texts.join(' ').contains(QLatin1String(words)), qPrintable(texts.join('|')));
}

void ExportTest::pdfRendersTheChart() {
    drawSpring1998();
    QVERIFY(!writeChartFile(path("chart.pdf"), ChartFormat::Pdf, *m_form->picture(),
                            *m_form->drawnDates()));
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
    const ChartPicture picture(dates, iso, Form1::chartInsideSize(), QGuiApplication::font());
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

void ExportTest::failedWriteKeepsTheFileThere_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    QTest::newRow("a missing folder") << "missing/chart.png" << false;
    // Read-only even for root: a file's name used as a folder, and /proc.
    QTest::newRow("a file as its folder") << "plain.txt/chart.png" << false;
    QTest::newRow("/proc") << "/proc/trivane-chart.csv" << false;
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
        writeChartFile(file, *chartFormatOf(file), *m_form->picture(), *m_form->drawnDates());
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
    m_form->saveChartAs();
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
    m_form->saveChartAs();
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
    m_form->saveChartAs();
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
    m_form->saveChartAs();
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
    QVERIFY(QDir().mkpath(small));
    QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                               {"-t", "tmpfs", "-o", "size=64k", "trivane-test", small}),
             0);
    m_mounted = small;
    const QString target = small + QLatin1Char('/') + name;
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("kept\n");
    old.close();
    {
        const int fill = ::open(QFile::encodeName(small + "/filler").constData(),
                                O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fill >= 0);
        const QByteArray zeros(4096, '\0');
        while (::write(fill, zeros.constData(), static_cast<std::size_t>(zeros.size())) > 0) {
        }
        ::close(fill);
    }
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
    m_form->saveChartAs();
    QVERIFY(seenDialog);
    QVERIFY(seenBox);
    QCOMPARE(text, QStringLiteral("The chart could not be saved as %1.").arg(target));
    QCOMPARE(reason, QStringLiteral("No space left on device"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("kept\n"));
    QCOMPARE(QDir(small).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"filler", name}));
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
    m_form->printChart();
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

void ExportTest::nothingToTakeBeforeAChart() {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QVERIFY(!m_form->picture());
    m_form->copyChart();
    m_form->saveChartAs();
    m_form->printChart();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

void ExportTest::datesGivenFillTheBoxesAndDraw() {
    m_form->showDates(QStringLiteral("1960-03-15"), {}, {});
    QCOMPARE(m_form->findChild<QLineEdit*>(QStringLiteral("Bday"))->text(),
             QStringLiteral("1960-03-15"));
    QVERIFY(!m_form->chartState().Drawn);
    m_form->showDates(QStringLiteral("1960-03-15"), QStringLiteral("1998-01-01"),
                      QStringLiteral("1998-03-31"));
    QVERIFY(m_form->chartState().Drawn);
    QCOMPARE(m_form->chartState().Pixel0Day, 35796.0);
}

QTEST_MAIN(ExportTest)
#include "export_test.moc"
