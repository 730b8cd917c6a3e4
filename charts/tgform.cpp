#include "tgform.h"

#include "canvas.h"
#include "chart.h"
#include "chartinfo.h"
#include "checked.h"
#include "controls.h"
#include "desktop.h"
#include "errorreport.h"
#include "export.h"
#include "fonts.h"
#include "forms.h"
#include "news.h"
#include "pagecanvas.h"
#include "pictures.h"
#include "printing.h"
#include "printservice.h"
#include "readings.h"
#include "speech.h"
#include "textfit.h"
#include "tsetit.h"
#include "ttwit.h"
#include "windowplacement.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QShowEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

bool GridShown = true;

namespace {

constexpr int ClientWidth = 632;
constexpr int ClientHeight = 389;
// The grid toggle's two client widths, whatever frame the desktop draws
// (designed as outer widths of 650 and 481 around a frame 9 pixels a side):
// wide gives back the whole client area; narrow keeps the charts' axes and
// leaves the grid panels, from 476 on, wholly outside.
constexpr int WideClientWidth = ClientWidth;
constexpr int NarrowClientWidth = 463;

// The tab strip: tabs 30 pixels high, each as wide as its caption needs.
class TabStrip : public QTabBar {
public:
    explicit TabStrip(QWidget* parent) : QTabBar(parent) {}

    static constexpr int Padding = 8;

    // The widest of the sizes up to pixels at which all captions fit in width.
    static QFont fittingFont(const QStringList& captions, int width, int pixels)
    {
        QFont font = uiFont(Face::MsSansSerif, pixels);
        for (; pixels > 8; --pixels) {
            font.setPixelSize(pixels);
            const QFontMetrics metrics(font);
            int total = 0;
            for (const QString& caption : captions)
                total += metrics.horizontalAdvance(caption) + Padding;
            if (total <= width)
                break;
        }
        return font;
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        return QSize(fontMetrics().horizontalAdvance(tabText(index)) + Padding, 30);
    }

    // The style's own tab label keeps wide margins that would clip these
    // captions; the shapes are the style's, the captions are centred in them.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            painter.drawControl(QStyle::CE_TabBarTabShape, option);
            QRect text = tabRect(i);
            if (i != currentIndex())
                text.translate(0, 2); // the chosen tab stands higher
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(text, Qt::AlignCenter, tabText(i));
        }
    }
};

QFont gridFont()
{
    return uiFont(Face::MsSansSerif, 13);
}

// What a grid panel's hint says, over the panel and its edits.
QString panelHint()
{
    return TGForm::tr("Put your readings in these boxes");
}

// A grid panel: a coloured field with a raised one-pixel bevel.
class GridPanel : public QWidget {
public:
    GridPanel(QWidget* parent, const QString& name, QRect rect, QColor colour)
        : QWidget(parent), m_colour(colour)
    {
        setObjectName(name);
        setGeometry(rect);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setToolTip(panelHint());
        // The grid's face. Its edits take it from the panel as they are
        // made, rather than being laid out in the application's face first
        // and again in this one, which also loaded a face nothing shows.
        setFont(gridFont());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect r = rect();
        painter.fillRect(r, m_colour);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), Colour::White);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), Colour::White);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Colour::Grey);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), Colour::Grey);
    }

private:
    QColor m_colour;
};

// A grid edit. Its whole text is selected whenever the focus enters it, by
// the Tab key or by a click, so a new reading simply replaces the old one.
// (A plain QLineEdit selects all only when reached by Tab; a click places
// the cursor instead.) It is set in its panel's face.
class GridEdit : public SingleLineEdit {
public:
    GridEdit(QWidget* parent, const QString& name, QRect rect) : SingleLineEdit(parent)
    {
        setObjectName(name);
        setGeometry(rect);
        setFrame(false);
        setMaxLength(std::numeric_limits<int>::max());
        setTextMargins(0, 0, 0, 0);
        QPalette p = palette();
        p.setColor(QPalette::Base, Colour::White);
        p.setColor(QPalette::Text, Colour::Black);
        setPalette(p);
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        SingleLineEdit::focusInEvent(event);
        selectAll();
        m_selectOnPress = event->reason() == Qt::MouseFocusReason;
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        SingleLineEdit::mousePressEvent(event);
        if (m_selectOnPress)
            selectAll();
        m_selectOnPress = false;
    }

private:
    bool m_selectOnPress = false;
};

// A heading or column heading of a grid: 13 px, word-wrapped, centred unless told.
QLabel* gridLabel(QWidget* panel, QRect rect, const QString& text, QColor textColour, QColor background,
                  Qt::Alignment align = Qt::AlignHCenter | Qt::AlignTop, bool wrap = true)
{
    return makeLabel(panel, QString(), rect, text, LabelStyle{gridFont(), textColour, background, align, wrap});
}

// A row label: white background, one line.
QLabel* rowLabel(QWidget* panel, const QString& name, QRect rect, const QString& text, Qt::Alignment align,
                 const QFont& font)
{
    return makeLabel(panel, name, rect, text,
                     LabelStyle{font, Colour::Black, Colour::White, align | Qt::AlignTop, false});
}

// An edit's change handler.
using Change = void (TGForm::*)(QObject*);

// A heading of a grid, its text in the window's catalogue context.
struct GridText {
    QRect rect;
    const char* text;
    Qt::Alignment align = Qt::AlignHCenter | Qt::AlignTop;
    bool wrap = true;
};

// Where one grid's labels and edits sit in its panel, what its controls are
// named and which handler each edit's changes run. Row r lies 24 * r pixels
// below row 0.
struct GridLayout {
    const char* panel;
    int panelHeight;
    GridText heading;
    QColor headingText;
    QColor headingBackground;  // invalid: the panel's field
    bool headingFitsText;      // as high as its wrapped text
    GridText condition;        // the first column's heading
    GridText rate;             // the second's
    QRect rowLabel;            // row 0's
    Qt::Alignment rowAlign;
    int gridFontFrom;          // the rows above it are in the window's smaller face
    QRect edit;                // row 0's
    QRect lastEdit;            // the last row's, where it is set apart
    std::array<const char*, 12> edits;
    std::array<const char*, 12> rowLabels; // nullptr: unnamed
    std::array<Change, 12> changes;
};

const char* const FromSimulation = QT_TRANSLATE_NOOP("TGForm", "Enter the values you found from the simulation");
const char* const FromProgram = QT_TRANSLATE_NOOP("TGForm", "Enter the values you found from the program");
const char* const OxygenRate = QT_TRANSLATE_NOOP("TGForm", "Oxygen Rate");

// The grids, by tabOf().
const GridLayout& gridLayout(Chart chart)
{
    static const GridLayout grids[] = {
        {.panel = "Panel3",
         .panelHeight = 383,
         .heading = {QRect(8, 8, 137, 49), FromSimulation},
         .headingText = Colour::White,
         .headingBackground = QColor(),
         .headingFitsText = false,
         .condition = {QRect(8, 64, 58, 34), QT_TRANSLATE_NOOP("TGForm", "Light Source")},
         .rate = {QRect(80, 64, 58, 32), OxygenRate},
         .rowLabel = QRect(16, 104, 50, 16),
         .rowAlign = Qt::AlignHCenter,
         .gridFontFrom = 0,
         .edit = QRect(80, 104, 49, 18),
         .lastEdit = QRect(79, 104, 50, 18),
         .edits = {"Source", "Edit23", "Edit24", "Edit1", "Edit2"},
         .rowLabels = {},
         // All five share one handler, which reads them all again.
         .changes = {&TGForm::SourceChange, &TGForm::SourceChange, &TGForm::SourceChange, &TGForm::SourceChange,
                     &TGForm::SourceChange}},
        {.panel = "Panel2",
         .panelHeight = 383,
         .heading = {QRect(8, 8, 129, 49), FromProgram},
         .headingText = Colour::White,
         .headingBackground = QColor(),
         .headingFitsText = false,
         .condition = {QRect(8, 64, 58, 34), QT_TRANSLATE_NOOP("TGForm", "Carbon Dioxide")},
         .rate = {QRect(80, 64, 57, 32), OxygenRate},
         .rowLabel = QRect(24, 104, 42, 16),
         .rowAlign = Qt::AlignRight,
         .gridFontFrom = 0,
         .edit = QRect(80, 104, 49, 18),
         .lastEdit = QRect(),
         .edits = {"C1", "C2", "C3", "C4", "c5", "c6", "c7", "c8", "c9", "c10", "c11"},
         .rowLabels = {},
         .changes = {&TGForm::C1Change, &TGForm::C2Change, &TGForm::C3Change, &TGForm::C4Change, &TGForm::c5Change,
                     &TGForm::c6Change, &TGForm::c7Change, &TGForm::c8Change, &TGForm::c9Change, &TGForm::c10Change,
                     &TGForm::c11Change}},
        {.panel = "Panel1",
         .panelHeight = 384,
         .heading = {QRect(16, 16, 123, 10), FromProgram},
         .headingText = Colour::Aqua,
         .headingBackground = QColor(),
         .headingFitsText = true,
         .condition = {QRect(0, 88, 81, 33), QT_TRANSLATE_NOOP("TGForm", "Temperature"),
                       Qt::AlignRight | Qt::AlignTop},
         .rate = {QRect(88, 88, 65, 33), OxygenRate},
         .rowLabel = QRect(40, 128, 42, 16),
         .rowAlign = Qt::AlignHCenter,
         .gridFontFrom = 0,
         .edit = QRect(88, 128, 49, 18),
         .lastEdit = QRect(),
         .edits = {"Temp1", "Temp2", "Temp3", "Temp4", "Temp5", "Temp6", "Temp7", "Temp8", "Temp9"},
         .rowLabels = {},
         .changes = {&TGForm::Temp1Change, &TGForm::Temp2Change, &TGForm::Temp3Change, &TGForm::Temp4Change,
                     &TGForm::Temp5Change, &TGForm::Temp6Change, &TGForm::Temp7Change, &TGForm::Temp8Change,
                     &TGForm::Temp9Change}},
        {.panel = "Panel4",
         .panelHeight = 384,
         .heading = {QRect(8, 8, 137, 32), FromProgram},
         .headingText = Colour::Black,
         .headingBackground = Colour::Red,
         .headingFitsText = false,
         .condition = {QRect(16, 56, 57, 25), QT_TRANSLATE_NOOP("TGForm", "Distance"),
                       Qt::AlignHCenter | Qt::AlignTop, false},
         .rate = {QRect(88, 48, 57, 33), OxygenRate, Qt::AlignLeft | Qt::AlignTop},
         .rowLabel = QRect(24, 88, 49, 17),
         .rowAlign = Qt::AlignHCenter,
         .gridFontFrom = 11, // "150" alone is in the grid's face
         .edit = QRect(88, 88, 49, 18),
         .lastEdit = QRect(),
         .edits = {"d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9", "d10", "d11", "d12"},
         .rowLabels = {"Label35", "Label36", "Label37", "Label39", "Label40", "Label41", "Label42", "Label43",
                       "Label44", "Label46", "Label47", "Label48"},
         .changes = {&TGForm::d1Change, &TGForm::d2Change, &TGForm::d3Change, &TGForm::d4Change, &TGForm::d5Change,
                     &TGForm::d6Change, &TGForm::d7Change, &TGForm::d8Change, &TGForm::d9Change, &TGForm::d10Change,
                     &TGForm::d11Change, &TGForm::d12Change}},
    };
    return grids[tabOf(chart)];
}

} // namespace

TGForm::TGForm()
{
    setObjectName(QStringLiteral("GForm"));
    setWindowTitle(QString(55, QLatin1Char(' ')) + tr("Graph Form"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ClientWidth, ClientHeight);
    // The window is built in its wide layout, and the flag says so.
    GridShown = true;
    move(241, 119);
    setFont(uiFont(Face::MsSansSerif, pt(8)));
    QPalette p = palette();
    p.setColor(QPalette::Window, Colour::Silver);
    setPalette(p);
    setAutoFillBackground(true);

    Tab2 = new TabStrip(this);
    Tab2->setObjectName(QStringLiteral("Tab2"));
    Tab2->setGeometry(1, 0, 398, 34);
    Tab2->setFocusPolicy(Qt::NoFocus);
    Tab2->setExpanding(false);
    Tab2->setUsesScrollButtons(false);
    Tab2->setElideMode(Qt::ElideNone);
    Tab2->setDrawBase(true);
    QStringList tabs;
    for (Chart chart : AllCharts)
        tabs.append(chartInfo(chart).tab());
    // The strip was designed for a 16 px face narrower than the ones Debian
    // has; where the four tabs would not fit, their captions get smaller.
    Tab2->setFont(TabStrip::fittingFont(tabs, 396, 16));
    for (const QString& tab : tabs)
        Tab2->addTab(tab);

    PrintButton = new PictureButton(this, QStringLiteral("PrintButton"), QRect(398, 2, 75, 31),
                                    Pictures::get(Pictures::PrinterGlyph), tr("Print"),
                                    uiFont(Face::Arial, 16), Pictures::get(Pictures::PrinterGlyphDisabled));
    setHint(PrintButton, tr("Click here to print"));

    PB1 = new ImageControl(this, QStringLiteral("PB1"), QRect(1, 33, 472, 305));
    PB2 = new ImageControl(this, QStringLiteral("PB2"), QRect(0, 32, 473, 305));
    PB3 = new ImageControl(this, QStringLiteral("PB3"), QRect(1, 33, 472, 305));
    PB4 = new ImageControl(this, QStringLiteral("PB4"), QRect(1, 33, 472, 305));

    GButton = new PictureButton(this, QStringLiteral("GButton"), QRect(0, 344, 161, 42),
                                Pictures::get(Pictures::GridGlyph), tr("&Hide data grid"), uiFont(Face::Arial, 19),
                                Pictures::get(Pictures::GridGlyphDisabled));
    setHint(GButton, tr("Show the places to put your readings"));
    fitTexts(GButton, {tr("Hide Data Grid"), tr("Show Data Grid")});

    BitBtn1 = new PictureButton(this, QStringLiteral("BitBtn1"), QRect(168, 344, 105, 42),
                                Pictures::get(Pictures::BeakerGlyph), tr("Vodrin"),
                                uiFont(Face::Arial, 19));
    setHint(BitBtn1, tr("Click to close"));

    Label49 = makeLabel(this, QStringLiteral("Label49"), QRect(280, 344, 121, 41), QString(),
                        LabelStyle{uiFont(Face::Arial, 19, true), Colour::Red, QColor(), Qt::AlignCenter, true});
    fitTexts(Label49, {tr("Error in value"), tr("Printing")});

    Setup = new PictureButton(this, QStringLiteral("Setup"), QRect(408, 343, 65, 41),
                              Pictures::get(Pictures::SmallChartGlyph), tr("Setup"),
                              uiFont(Face::Arial, 11), Pictures::get(Pictures::SmallChartGlyphDisabled));

    // The buttons and the tab strip are no Tab stops: Tab only walks the grid.
    // Clicking them leaves the focus in the edit the pupil was typing in.
    // F6 takes the focus to the buttons all the same (bindKeys()).
    for (QPushButton* button : {PrintButton, GButton, BitBtn1, Setup})
        button->setFocusPolicy(Qt::NoFocus);

    // The grids in the tabs' order, each with its edits bound to their
    // handlers as they are made.
    for (Chart chart : AllCharts)
        buildGrid(chart);

    m_surfaces[tabOf(Chart::Light)] = PB1;
    m_surfaces[tabOf(Chart::Co2)] = PB2;
    m_surfaces[tabOf(Chart::Temp)] = PB3;
    m_surfaces[tabOf(Chart::Dist)] = PB4;
    for (Chart chart : AllCharts)
        if (chart != Chart::Light) {
            m_panels[tabOf(chart)]->hide();
            m_surfaces[tabOf(chart)]->hide();
        }

    connect(Tab2, &QTabBar::currentChanged, this, handler([this] { Tab2Change(Tab2); }));
    connect(GButton, &QPushButton::clicked, this, handler([this] { GButtonClick(GButton); }));
    connect(BitBtn1, &QPushButton::clicked, this, handler([this] { BitBtn1Click(BitBtn1); }));
    connect(PrintButton, &QPushButton::clicked, this, handler([this] { PrintButtonClick(PrintButton); }));
    connect(Setup, &QPushButton::clicked, this, handler([this] { SetupClick(Setup); }));
    new ChartMenu(this, {.chart = [this] { return shownChart(); }, .image = [this] { return chartOnShow(); }});
    nameForScreenReaders();
    bindKeys();
    fitWindowTexts(this);
}

void TGForm::buildGrid(Chart chart)
{
    const GridLayout& grid = gridLayout(chart);
    QWidget* panel = new GridPanel(this, QString::fromLatin1(grid.panel), QRect(476, 1, 153, grid.panelHeight),
                                   chartInfo(chart).panel);
    m_panels[tabOf(chart)] = panel;
    QLabel* heading = gridLabel(panel, grid.heading.rect, tr(grid.heading.text), grid.headingText,
                                grid.headingBackground, grid.heading.align, grid.heading.wrap);
    if (grid.headingFitsText)
        heading->setFixedHeight(heading->heightForWidth(grid.heading.rect.width()));
    for (const GridText& column : {grid.condition, grid.rate})
        gridLabel(panel, column.rect, tr(column.text), Colour::Black, Colour::White, column.align, column.wrap);

    QList<QLineEdit*>& edits = m_gridEdits[tabOf(chart)];
    const int rows = rowCount(chart);
    for (int r = 0; r < rows; ++r) {
        const int down = 24 * r;
        const QFont font = r >= grid.gridFontFrom ? gridFont() : this->font();
        rowLabel(panel, QString::fromLatin1(grid.rowLabels[std::size_t(r)]), grid.rowLabel.translated(0, down),
                 gridRowName(chart, r), grid.rowAlign, font);
        const QRect rect = r == rows - 1 && grid.lastEdit.isValid() ? grid.lastEdit : grid.edit;
        auto* edit = new GridEdit(panel, QString::fromLatin1(grid.edits[std::size_t(r)]), rect.translated(0, down));
        edits.append(edit);
        const Change change = grid.changes[std::size_t(r)];
        connect(edit, &QLineEdit::textChanged, this, handler([this, edit, change] { (this->*change)(edit); }));
    }
    if (chart == Chart::Light)
        addTabKeyHint(panel);
}

void TGForm::addTabKeyHint(QWidget* panel)
{
    auto* image1 = new QLabel(panel);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(24, 232, 97, 49);
    image1->setScaledContents(true);
    image1->setPixmap(Pictures::get(Pictures::TabKey));
    image1->setToolTip(tr("This is a picture"));
    image1->setAccessibleName(tr("Tab key"));

    QLabel* label32 = makeLabel(panel, QStringLiteral("Label32"), QRect(16, 288, 121, 89),
                                tr("Use TAB key to jump to next box when entering data"),
                                LabelStyle{uiFont(Face::MsSansSerif, 16), Colour::Black, Colour::Silver,
                                           Qt::AlignHCenter | Qt::AlignTop, true});
    label32->setToolTip(tr("This is an instruction"));
}

void TGForm::FormCreate(QObject*)
{
    PrintScale = 2;
    clearReadings();
    // The distances the row labels show.
    DistSteps = DistanceRows;
    drawChartFrames();
}

void TGForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous() && !Desktop::reappearing(this))
        guarded([this] { FormShow(this); });
    QWidget::showEvent(event);
}

void TGForm::FormShow(QObject*)
{
    // The window comes back in the layout the pupil left it in: GridShown,
    // the width and GButton's caption were last set together by
    // GButtonClick, so they still agree and are left alone.
    WindowPlacement::placeFrame(this, QPoint(5, 5));
}

void TGForm::Tab2Change(QObject*)
{
    const int tab = tabOf(shownChart());
    // Show the new chart and grid before hiding the old ones, so the focus
    // never has to leave a hidden grid for nowhere.
    m_surfaces[tab]->show();
    m_panels[tab]->show();
    for (int i = 0; i < int(AllCharts.size()); ++i)
        if (i != tab) {
            m_surfaces[i]->hide();
            m_panels[i]->hide();
        }
    QLineEdit* first = m_gridEdits[tab].first();
    if (!GridShown) {
        // The new chart, with the grid out of sight.
        m_hiddenFocus = nullptr;
        if (isEnabled() && (focusWidget() == nullptr || !controlStops().contains(focusWidget())))
            m_surfaces[tab]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (first->isVisible() && first->isEnabled() && isEnabled())
        first->setFocus(Qt::OtherFocusReason);
}

void TGForm::GButtonClick(QObject*)
{
    GridShown = !GridShown;
    if (GridShown) {
        setFixedWidth(WideClientWidth);
        GButton->setText(tr("Hide Data Grid"));
    } else {
        setFixedWidth(NarrowClientWidth);
        GButton->setText(tr("Show Data Grid"));
    }
    keepFocusInSight();
    // A screen reader hears the button's new caption.
    m_news->refresh();
    m_news->tell(GButton->text());
}

void TGForm::keepFocusInSight()
{
    // The grid beyond the window's edge is no focus stop: the focus leaves
    // it for the button that brings it back, and returns to the edit it
    // left when the grid is shown again.
    for (const QList<QLineEdit*>& edits : m_gridEdits)
        for (QLineEdit* edit : edits)
            edit->setFocusPolicy(GridShown ? Qt::StrongFocus : Qt::NoFocus);
    if (!GridShown) {
        auto* edit = qobject_cast<QLineEdit*>(focusWidget());
        if (edit && shownGridEdits().contains(edit)) {
            m_hiddenFocus = edit;
            GButton->setFocus(Qt::OtherFocusReason);
        }
    } else if (m_hiddenFocus && focusWidget() == GButton && shownGridEdits().contains(m_hiddenFocus)) {
        m_hiddenFocus->setFocus(Qt::OtherFocusReason);
        m_hiddenFocus = nullptr;
    }
}

QString TGForm::gridButtonDescription() const
{
    // Its hint speaks of showing the grid whichever way it goes.
    return GridShown ? tr("Space hides the places to put your readings.")
                     : tr("Space shows the places to put your readings.");
}

void TGForm::BitBtn1Click(QObject*)
{
    Forms::showMainWindow();
}

void TGForm::PrintButtonClick(QObject*)
{
    const Chart chart = shownChart();
    if (!enoughToPrint(chart)) {
        Forms::Twit->showModal();
        // Back to the grid, so the pupil can type the missing readings; the
        // light grid keeps the focus where it was.
        QLineEdit* first = chart == Chart::Light || !GridShown ? nullptr : m_gridEdits[tabOf(chart)].first();
        if (first && first->isVisible() && first->isEnabled() && isEnabled())
            first->setFocus();
        return;
    }

    if (chart == Chart::Light) {
        Label49->setText(tr("Printing"));
        // Painted now: a print server that answers at once leaves the event
        // loop no time to paint it.
        Label49->repaint();
    }
    // Drawn at the printer's own resolution, so that with the matching
    // setting one design unit is 1/300 inch; a printer that gives none is
    // taken to be the one the setting names.
    const std::unique_ptr<PrintJob> job = PrintService::current().begin(checked::mul(300, PrintScale));
    printChart(chart, job->canvas(), PrintScale);
    job->end();
    if (chart == Chart::Light)
        Label49->clear();
}

void TGForm::SetupClick(QObject*)
{
    TSetit* dialog = Forms::Setit;
    // How the dialog was closed does not matter: Cancel has already put
    // the buttons back.
    dialog->showModal();
    PrintScale = dialog->chosenScale();
    Label49->setText(QString::number(PrintScale));
}

void TGForm::keyPressEvent(QKeyEvent* event)
{
    // BitBtn1 is the window's cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        BitBtn1->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

Chart TGForm::shownChart() const
{
    return chartOnTab(Tab2->currentIndex());
}

ImageControl* TGForm::chartOnShow() const
{
    return m_surfaces[tabOf(shownChart())];
}

QList<QLineEdit*> TGForm::shownGridEdits() const
{
    return m_gridEdits[tabOf(shownChart())];
}

bool TGForm::focusNextPrevChild(bool next)
{
    // Among the chart and its buttons, reached by F6, Tab walks them.
    const QList<QWidget*> stops = controlStops();
    if (const qsizetype at = stops.indexOf(focusWidget()); at >= 0) {
        const qsizetype count = stops.size();
        stops[(at + (next ? 1 : count - 1)) % count]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // With the grid out of sight, Tab walks the chart and its buttons.
    if (!GridShown) {
        stops[next ? 0 : stops.size() - 1]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // Tab walks down the grid on show and wraps from its last edit to its first.
    const QList<QLineEdit*> edits = shownGridEdits();
    if (edits.isEmpty())
        return QWidget::focusNextPrevChild(next);
    const qsizetype count = edits.size();
    const qsizetype at = edits.indexOf(qobject_cast<QLineEdit*>(focusWidget()));
    qsizetype target;
    if (at < 0)
        target = next ? 0 : count - 1;
    else
        target = (at + (next ? 1 : count - 1)) % count;
    edits[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QList<QWidget*> TGForm::controlStops() const
{
    return {chartOnShow(), PrintButton, GButton, BitBtn1, Setup};
}

void TGForm::bindKeys()
{
    auto bind = [this](QKeyCombination keys, std::function<void()> action) {
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, handler(std::move(action)));
    };
    // The charts, as tabs are switched everywhere on the desktop.
    bind(Qt::CTRL | Qt::Key_Tab, [this] { switchChart(1); });
    bind(Qt::CTRL | Qt::Key_PageDown, [this] { switchChart(1); });
    bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, [this] { switchChart(-1); });
    bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, [this] { switchChart(-1); });
    bind(Qt::CTRL | Qt::Key_PageUp, [this] { switchChart(-1); });
    // Between the grid and the chart with its buttons, as between the panes
    // of a file manager.
    bind(Qt::Key_F6, [this] { switchArea(); });
    bind(Qt::SHIFT | Qt::Key_F6, [this] { switchArea(); });
}

void TGForm::switchChart(int step)
{
    // Tab2Change does the rest, as for a click on the tab.
    const int count = int(AllCharts.size());
    Tab2->setCurrentIndex((Tab2->currentIndex() + count + step) % count);
}

void TGForm::switchArea()
{
    const QList<QWidget*> stops = controlStops();
    if (stops.isEmpty())
        return;
    if (stops.contains(focusWidget())) {
        if (!GridShown)
            return; // no grid to go back to
        const QList<QLineEdit*> edits = shownGridEdits();
        QLineEdit* back = edits.contains(m_gridFocus) ? m_gridFocus : edits.first();
        back->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_gridFocus = qobject_cast<QLineEdit*>(focusWidget());
    stops.first()->setFocus(Qt::OtherFocusReason);
}

void TGForm::nameForScreenReaders()
{
    speak(this, {.role = QAccessible::Window, .name = [] { return tr("Graph Form"); }});
    for (Chart chart : AllCharts) {
        const ChartInfo& info = chartInfo(chart);
        speak(m_panels[tabOf(chart)], {.role = QAccessible::Grouping, .name = [info] { return info.panelName(); }});
        const QList<QLineEdit*>& edits = m_gridEdits[tabOf(chart)];
        for (int r = 0; r < edits.size(); ++r) {
            // A light source by the name the chart, the page and the saved
            // readings give it ("White", where the grid's label says "Lamp");
            // the others by their numbers.
            edits[r]->setAccessibleName(info.editName().arg(chartRowName(chart, r)));
        }
    }

    // A chart's description reads out the points it plots, and changes with
    // them; a row that holds no reading, empty or refused, is "no reading",
    // neither 0% nor the value the chart still draws for it.
    auto points = [](Chart chart) {
        QStringList out;
        for (int k = 0; k < rowCount(chart); ++k) {
            const std::optional<std::int32_t> rate = heldReading(chart, k);
            out << chartInfo(chart).pointName().arg(chartRowName(chart, k)) +
                       (rate ? QString::number(*rate) + u'%' : tr("no reading"));
        }
        return out.join(QStringLiteral(", "));
    };
    // A refused reading is spoken with its message; the next keystroke that
    // clears the message takes it back, if it was not spoken yet.
    m_news = new News(this);
    for (Chart shown : AllCharts) {
        const ChartInfo& info = chartInfo(shown);
        ImageControl* chart = m_surfaces[tabOf(shown)];
        speak(chart, {.role = QAccessible::Chart,
                      .name = [info] { return info.chartName(); },
                      .description = [points, shown] { return points(shown); }});
        // Connected after the entry handlers, so this runs once the chart is
        // redrawn and the message is set.
        for (QLineEdit* edit : m_gridEdits[tabOf(shown)])
            connect(edit, &QLineEdit::textChanged, chart, [this, chart] {
                announce(chart);
                m_news->tell(Label49->text());
            });
    }

    BitBtn1->setAccessibleName(tr("Vodrin: back to the simulation"));
    // Every focus stop carries the window's news while it has the focus;
    // where the hints speak of the mouse, the descriptions speak of keys.
    // (The charts' descriptions are what they plot.)
    for (const QList<QLineEdit*>& edits : m_gridEdits)
        for (QLineEdit* edit : edits)
            m_news->carry(edit, [] { return panelHint(); });
    m_news->carry(BitBtn1, [] { return tr("Space or Esc goes back to the simulation."); });
    m_news->carry(PrintButton, [] { return tr("Space prints the chart on show."); });
    m_news->carry(GButton, [this] { return gridButtonDescription(); });
    m_news->carry(Setup, [] { return QString(); });
}
