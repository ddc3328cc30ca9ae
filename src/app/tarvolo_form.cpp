/*
 * Builds the window as stacked panels, wires each control's signal to its handler, and hands the
 * engine the controls it drives. Control passes from the splash timer to the supercluster choice,
 * then through the engine's DoeHonos, Selecteer and OptioneelSteekproef. Handlers that call these
 * run them inside Guarded, so an exception becomes a message. Window sizes are outer sizes:
 * SetOuterHeight, SetOuterWidth and SetOuterGeometry subtract the WindowFrame's extents, and each
 * calls NoteOwnChange before resizing. FormShow runs once, from the first showEvent, after the
 * frame has been requested and adopted.
 */
#include "app/tarvolo_form.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <exception>
#include <functional>
#include <string>

#include "app/qt_text.h"
#include "platform/application.h"

namespace {

const char kTitle[] = "Kavelo HoNOS+ Tarvolo";
const char kSlogan[] = "Overzicht in elke zorgvraag";
const char kWebsiteShort[] = "www.kavelo.example";
const char kWebsite[] = "https://www.kavelo.example/";
const char kHelpdesk[] = "helpdesk@kavelo.example";
// Messages are built with CR LF line breaks; the explanation label's text passes through
// ToQString, which turns them into LF.
const char kCrLf[] = "\r\n";

// The minimum outer size, frame included; the constructor sets it as a client minimum while the
// frame is unknown, and AdoptFrame converts it once a frame is known.
constexpr int kMinWidth = 600;
constexpr int kMinHeight = 380;
// The outer size while the splash shows; AdoptFrame applies it again if the frame changes while
// SplashTimer is active.
constexpr int kSplashWidth = 622;
constexpr int kSplashHeight = 383;
// SplashTimer's interval; its first timeout ends the splash.
constexpr int kSplashMilliseconds = 6000;

// Character heights in pixels of Tahoma 8, 10 and 12 pt at 96 dpi.
constexpr int kFont8 = 11;
constexpr int kFont10 = 13;
constexpr int kFont12 = 16;

// Asks for the first family with a sans-serif fallback, sized in pixels rather than points so the
// kFont heights apply as given.
QFont Tahoma(int pixels) {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  return font;
}

// Adds `widget` to `box` with `margins` kept free around it. While the widget
// is hidden the row, margins included, takes no room.
void AddWithMargins(QBoxLayout* box, QWidget* widget, QMargins margins, int stretch = 0) {
  auto* row = new QVBoxLayout;
  row->setContentsMargins(margins);
  row->addWidget(widget);
  box->addLayout(row, stretch);
}

// Removes the margins and spacing a new box layout would otherwise take from the style, so only
// the margins given through AddWithMargins separate controls; returns the layout for chaining.
QBoxLayout* Bare(QBoxLayout* layout) {
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

// A panel whose height is fixed while its width still follows the layout.
QtPanel* FixedRow(int height, QWidget* parent) {
  auto* panel = new QtPanel(parent);
  panel->setFixedHeight(height);
  return panel;
}

// Two paragraphs separated by a blank line (two CR LF). The first literal is wrapped in
// std::string, so the + chain joins strings rather than pointers.
std::string Disclaimer() {
  return std::string(
             "Disclaimer: Dit is een voorbeeld van de HoNOS+ Zorgvraagtypering zoals deze in Kavelo opgenomen zal "
             "worden. Aangezien de realisatie hiervan nog in ontwikkeling is en momenteel nog het volledige "
             "testtraject ondergaat kan het zijn dat dit voorbeeld nog fouten of tekortkomingen bevat. Dit voorbeeld "
             "wordt geleverd ") +
         "\"as-is\"." + kCrLf + kCrLf +
         "Mochten er naar aanleiding van het gebruik vragen of opmerkingen zijn, contacteer onze helpdesk via " +
         kHelpdesk + ". Voor meer informatie over Kavelo, bezoek onze website " + kWebsiteShort + ".";
}

// One line of the result message: the route name, then the suggested and the chosen type in
// brackets, ending in CR LF.
std::string ResultaatRegel(const char* route, const TResultaatHonos& resultaat) {
  return std::string(route) + ": Gesuggereerd: [" + resultaat.Gesuggereerd_Zorgvraagtype + "], Gekozen: [" +
         resultaat.Gekozen_Zorgvraagtype + "]" + kCrLf;
}

PixelSize ToPixelSize(const QSize& size) { return {size.width(), size.height()}; }

// Runs the steps of a handler; an exception ends them and is shown, so that
// none crosses the event loop and the program goes on.
void Guarded(const std::function<void()>& steps) {
  // Only exceptions derived from std::exception are caught; their what() text is the message
  // shown.
  try {
    steps();
  } catch (const std::exception& error) {
    Application().ShowMessage(error.what());
  }
}

}  // namespace

// BuildLayout must come before the frame connections, because AdoptFrame reads SplashTimer, which
// BuildLayout creates.
TTarvoloForm::TTarvoloForm() {
  setWindowTitle(QString::fromUtf8(kTitle));
  setFont(Tahoma(kFont8));
  setMinimumSize(kMinWidth, kMinHeight);
  // A starting client size only; the first showEvent sets the splash's outer size before the
  // window appears.
  resize(923, 570);
  BuildLayout();
  ConnectHandlers();
  frame_ = WindowFrame::For(*this);
  connect(frame_.get(), &WindowFrame::Changed, this, &TTarvoloForm::AdoptFrame);
  connect(frame_.get(), &WindowFrame::DragEnded, this, &TTarvoloForm::FollowFrameDrag);
  // Closed as the user would close it, once the window system's report is handled.
  connect(frame_.get(), &WindowFrame::Destroyed, this, &QWidget::close, Qt::QueuedConnection);
}

TTarvoloForm::~TTarvoloForm() { FormDestroy(); }

// Stacks the supercluster choice, question, result, splash and advertisement areas top to bottom.
// All but the result and splash areas have fixed heights, so those two share the window's spare
// height.
void TTarvoloForm::BuildLayout() {
  auto* window = Bare(new QVBoxLayout(this));

  SuperclusterPanel = FixedRow(120, this);
  SuperClusterRadioGroup = new QtRadioGroup(SuperclusterPanel);
  SuperClusterRadioGroup->setFont(Tahoma(kFont10));
  SuperClusterRadioGroup->SetCaption("Kies een supercluster:");
  // Each choice's position is the value cast to TSuperCluster in SuperClusterRadioGroupClick.
  for (const char* item : {"X - Psychische aandoening", "Y - Psychotische stoornis", "Z - Cognitieve beperking"})
    SuperClusterRadioGroup->AddItem(item);
  AddWithMargins(Bare(new QVBoxLayout(SuperclusterPanel)), SuperClusterRadioGroup, QMargins(10, 10, 10, 10), 1);

  // Question area: 10 + 326 + 10 for the answer group plus the 31-high button row makes 377 of its
  // 378 pixels; the closing stretch takes the rest.
  VraagPanel = FixedRow(378, this);
  auto* vraag = Bare(new QVBoxLayout(VraagPanel));
  AntwoordenRadioGroup = new QtRadioGroup(VraagPanel);
  AntwoordenRadioGroup->setFont(Tahoma(kFont10));
  AntwoordenRadioGroup->SetHeight(326);
  AntwoordenRadioGroup->hide();
  AddWithMargins(vraag, AntwoordenRadioGroup, QMargins(10, 10, 10, 10));
  AntwoordKnoppenPanel = FixedRow(31, VraagPanel);
  TerugButton = new QtButton(QStringLiteral("Vorige"), AntwoordKnoppenPanel);
  TerugButton->setFont(Tahoma(kFont10));
  TerugButton->setFixedSize(75, 25);
  auto* knoppen = Bare(new QHBoxLayout(AntwoordKnoppenPanel));
  AddWithMargins(knoppen, TerugButton, QMargins(10, 3, 10, 3));
  // The stretch keeps the button at the row's left edge.
  knoppen->addStretch();
  vraag->addWidget(AntwoordKnoppenPanel);
  vraag->addStretch();

  // Starts hidden and is handed to the engine. Its resizes redraw the diagram through
  // ResultaatPanelResize.
  ResultaatPanel = new QtPanel(this);
  ResultaatPanel->hide();
  auto* resultaat = Bare(new QVBoxLayout(ResultaatPanel));
  ResultaatSelecteerLabel = new QLabel(QStringLiteral("Selecteer een zorgtypering:"), ResultaatPanel);
  ResultaatSelecteerLabel->setFont(Tahoma(kFont10));
  ResultaatSelecteerLabel->setFixedHeight(16);
  AddWithMargins(resultaat, ResultaatSelecteerLabel, QMargins(3, 3, 3, 3));
  ResultaatComboBox = new QtComboBox(ResultaatPanel);
  ResultaatComboBox->setFont(Tahoma(kFont12));
  ResultaatComboBox->setFixedHeight(27);
  AddWithMargins(resultaat, ResultaatComboBox, QMargins(3, 3, 3, 3));
  SelecteerPanel = FixedRow(41, ResultaatPanel);
  auto* selecteer = Bare(new QHBoxLayout(SelecteerPanel));
  SelecteerUitlegLabel = new QLabel(SelecteerPanel);
  SelecteerUitlegLabel->setFont(Tahoma(kFont10));
  SelecteerUitlegLabel->setWordWrap(true);
  // Plain text with word wrap, so the explanation set in FormShow wraps within the width the
  // 75-wide button leaves.
  SelecteerUitlegLabel->setTextFormat(Qt::PlainText);
  SelecteerUitlegLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  AddWithMargins(selecteer, SelecteerUitlegLabel, QMargins(3, 3, 3, 3), 1);
  SelecteerButton = new QtButton(QStringLiteral("Selecteer"), SelecteerPanel);
  SelecteerButton->setFont(Tahoma(kFont10));
  SelecteerButton->setFixedSize(75, 35);
  AddWithMargins(selecteer, SelecteerButton, QMargins(3, 3, 3, 3));
  resultaat->addWidget(SelecteerPanel);
  // Only the image has stretch, so it alone grows and shrinks with the result area. The height
  // rule and FollowFrameDrag rely on this.
  ResultaatImage = new QtImageControl(ResultaatPanel);
  resultaat->addWidget(ResultaatImage, 1);

  SplashPanel = new QtPanel(this);
  // Loaded from Qt's resource system; the animation starts in FormShow.
  SplashImage = new QtSplashImage(QStringLiteral(":/splash.gif"), SplashPanel);
  AddWithMargins(Bare(new QVBoxLayout(SplashPanel)), SplashImage, QMargins(3, 3, 3, 3), 1);

  ReclamePanel = FixedRow(20, this);
  // Hidden during the splash; SplashTimerTimer shows it.
  ReclamePanel->hide();
  ReclameLabel = new ClickLabel(ReclamePanel);
  QFont reclame = Tahoma(kFont8);
  reclame.setBold(true);
  reclame.setItalic(true);
  ReclameLabel->setFont(reclame);
  // Drawn in the palette's highlight colour with a pointing-hand cursor, so it reads as a link.
  ReclameLabel->setForegroundRole(QPalette::Highlight);
  ReclameLabel->setAlignment(Qt::AlignCenter);
  ReclameLabel->setCursor(Qt::PointingHandCursor);
  ReclameLabel->setText(QString::fromUtf8("Kavelo: ") + QString::fromUtf8(kSlogan) + QStringLiteral(" - ") +
                        QString::fromUtf8(kWebsiteShort));
  Bare(new QVBoxLayout(ReclamePanel))->addWidget(ReclameLabel);

  SplashTimer = new QTimer(this);
  SplashTimer->setInterval(kSplashMilliseconds);

  // The order of these calls is the top-to-bottom order of the areas.
  window->addWidget(SuperclusterPanel);
  window->addWidget(VraagPanel);
  window->addWidget(ResultaatPanel, 1);
  window->addWidget(SplashPanel, 1);
  window->addStretch(0);  // keeps the rows at the top and the line at the foot when both areas are hidden
  window->addWidget(ReclamePanel);
}

// The radio group's and combo box's signals come only from user actions, so filling or setting
// them in code does not re-enter these handlers.
void TTarvoloForm::ConnectHandlers() {
  connect(SuperClusterRadioGroup, &QtRadioGroup::Clicked, this, &TTarvoloForm::SuperClusterRadioGroupClick);
  connect(TerugButton, &QPushButton::clicked, this, &TTarvoloForm::TerugButtonClick);
  connect(SelecteerButton, &QPushButton::clicked, this, &TTarvoloForm::SelecteerButtonClick);
  connect(ResultaatComboBox, &QtComboBox::Changed, this, &TTarvoloForm::ResultaatComboBoxChange);
  connect(ResultaatPanel, &QtPanel::Resized, this, &TTarvoloForm::ResultaatPanelResize);
  connect(SplashTimer, &QTimer::timeout, this, &TTarvoloForm::SplashTimerTimer);
  connect(ReclameLabel, &ClickLabel::Clicked, this, &TTarvoloForm::ReclameLabelClick);
}

// HonosPlus is created here rather than in the constructor. It stays null until the first show,
// and handlers that test it skip the engine before then.
void TTarvoloForm::FormShow() {
  SplashImage->Animate();
  ResultaatPanel->SetVisible(false);
  VraagPanel->SetVisible(false);
  SuperclusterPanel->SetVisible(false);
  SplashTimer->start();
  SetOuterHeight(kSplashHeight);
  SetOuterWidth(kSplashWidth);
  HonosPlus = std::make_unique<THonosPlus>();
  HonosPlus->SetBestandsnaam_Dynamisch_X("Dynamisch_X.csv");
  HonosPlus->SetBestandsnaam_Dynamisch_Y("Dynamisch_Y.csv");
  HonosPlus->SetBestandsnaam_Dynamisch_Z("Dynamisch_Z.csv");
  QGuiApplication::setApplicationDisplayName(QString::fromUtf8(kTitle));
  SelecteerUitlegLabel->setText(ToQString(
      std::string("De voorgestelde zorgtypering heeft een * achter de naam.") + kCrLf +
      "Hieronder is visueel te zien hoe de gekozen zorgtypering past bij de HoNOS+ antwoorden."));
}

// Fires once. Stopping the timer first also ends the splash for AdoptFrame, which reapplies the
// splash size only while the timer is active.
void TTarvoloForm::SplashTimerTimer() {
  constexpr double kAspectRatio = 2.5;
  SplashTimer->stop();
  SplashPanel->SetVisible(false);
  SuperclusterPanel->SetVisible(true);
  ReclamePanel->SetVisible(true);
  SetOuterHeight(440);
  // The width follows from the minimum height: 380 × 2.5 = 950 outer pixels, beside a height of
  // 440.
  SetOuterWidth(static_cast<int>(kMinHeight * kAspectRatio));
  // Shown last, so the supercluster choice and the advertisement line are already in place under
  // it.
  Application().ShowMessage(Disclaimer());
}

void TTarvoloForm::ReclameLabelClick() { Application().OpenUrl(kWebsite); }

// Moving the engine out first leaves HonosPlus null before the engine is destroyed, so handlers
// that test HonosPlus skip it from then on.
void TTarvoloForm::FormDestroy() {
  std::unique_ptr<THonosPlus> engine = std::move(HonosPlus);
  engine.reset();
}

// Any index outside X to Z brings the choice back. In either branch, the height rule and a redraw
// of the result follow.
void TTarvoloForm::SuperClusterRadioGroupClick() {
  Guarded([this] {
    Steekproef = false;
    SuperclusterPanel->SetVisible(false);
    const int index = SuperClusterRadioGroup->ItemIndex();
    if (index >= SuperCluster_X && index <= SuperCluster_Z) {
      HonosPlus->DoeHonos(static_cast<TSuperCluster>(index), *AntwoordenRadioGroup, *VraagPanel, *ResultaatPanel,
                          *ResultaatComboBox, *TerugButton, Steekproef);
    } else {
      SuperclusterPanel->SetVisible(true);
    }
    // ZetHoogte acts only if the result area is now visible.
    ZetHoogte();
    HonosPlus->VerversResultaat(*ResultaatImage, *ResultaatComboBox, *ResultaatPanel);
  });
}

// If OptioneelSteekproef returns true, the window stays open with the height rule, a fresh diagram
// and Steekproef cleared. Otherwise the results are shown and the window closes.
void TTarvoloForm::SelecteerButtonClick() {
  Guarded([this] {
    // ItemIndex is -1 when the list is empty or the typed text matches no entry exactly.
    if (ResultaatComboBox->ItemIndex() < 0) {
      Application().ShowMessage(
          "Selecteer bovenaan in het dropdown menu het meest passende zorgtype binnen dit supercluster");
      return;
    }
    HonosPlus->Selecteer(*ResultaatComboBox);
    if (HonosPlus->OptioneelSteekproef(Steekproef, *AntwoordenRadioGroup, *VraagPanel, *ResultaatPanel,
                                       *ResultaatComboBox, *TerugButton)) {
      ZetHoogte();
      HonosPlus->VerversResultaat(*ResultaatImage, *ResultaatComboBox, *ResultaatPanel);
      Steekproef = false;
    } else {
      ToonResultaatMessage();
      // close() runs closeEvent, which calls FormCloseQuery and emits Closed.
      close();
    }
  });
}

// One line for each route whose result has a DatumTijd above 0, or "Geen" when neither has one.
// The same text appears first in a plain message, then in a yes/no question that can open the
// website.
void TTarvoloForm::ToonResultaatMessage() {
  std::string ResultaatTekst;
  if (HonosPlus->ResultaatDynamisch().DatumTijd > 0)
    ResultaatTekst += ResultaatRegel("Dynamisch", HonosPlus->ResultaatDynamisch());
  if (HonosPlus->ResultaatVolledig().DatumTijd > 0)
    ResultaatTekst += ResultaatRegel("Volledig", HonosPlus->ResultaatVolledig());
  if (ResultaatTekst.empty()) ResultaatTekst = "Geen";
  Application().ShowMessage(std::string("De HoNOS+ resulteerde in de volgende zorgvraagtypering(en):") + kCrLf +
                            kCrLf + ResultaatTekst);
  const std::string vraag = std::string("De HoNOS+ resulteerde in de volgende resultaten:") + kCrLf + kCrLf +
                            ResultaatTekst + kCrLf + kCrLf +
                            "Voor meer informatie wat Kavelo voor jouw praktijk kan betekenen ga naar " +
                            kWebsiteShort + ". Website nu openen?";
  if (Application().AskYesNo(vraag)) Application().OpenUrl(kWebsite);
}

void TTarvoloForm::TerugButtonClick() { HonosPlus->Terug(); }

// Reached only through closeEvent, which calls it only while the engine exists.
void TTarvoloForm::FormCloseQuery() { HonosPlus->Afsluiten(); }

void TTarvoloForm::ResultaatComboBoxChange() {
  Guarded([this] {
    if (HonosPlus) HonosPlus->VerversResultaat(*ResultaatImage, *ResultaatComboBox, *ResultaatPanel);
  });
}

// A resize of the result area redraws the diagram the same way a change of entry does.
void TTarvoloForm::ResultaatPanelResize() { ResultaatComboBoxChange(); }

void TTarvoloForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // shown_ limits the start-up steps to the first show event.
  if (shown_) return;
  shown_ = true;
  // The window is not on screen yet: with its frame known now, it appears
  // at its outer size in the middle of the work area.
  frame_->RequestExtents();
  AdoptFrame();
  FormShow();
  // Last, after FormShow has set the splash size, so the centred rectangle has that size.
  CentreOnScreen();
}

// The close is always accepted; FormCloseQuery runs only while the engine exists.
void TTarvoloForm::closeEvent(QCloseEvent* event) {
  if (HonosPlus) FormCloseQuery();
  event->accept();
  emit Closed();
}

// Does nothing unless the result area is visible. Otherwise HeightRuleWindowHeight gets the outer
// size, the image's size and the screen's available height, and its answer becomes the outer
// height.
void TTarvoloForm::ZetHoogte() {
  if (!ResultaatPanel->Visible()) return;
  SetOuterHeight(HeightRuleWindowHeight(ToPixelSize(OuterSize()), ImageSize(), ScreenLimit().Height));
}

PixelSize TTarvoloForm::ImageSize() {
  // A panel just shown gets its place when the layout next runs; run it now.
  layout()->activate();
  return {ResultaatImage->Width(), ResultaatImage->Height()};
}

void TTarvoloForm::FollowFrameDrag(unsigned edge, SizingRect after) {
  if (!ResultaatPanel->Visible()) return;
  // Everything but the image has a fixed size, so the image has grown or
  // shrunk with the window; Qt's own record may not have caught up yet.
  const PixelSize window{after.Right - after.Left, after.Bottom - after.Top};
  const PixelSize image_now = ImageSize();
  // Example: a drag ends at an outer 1000 × 700 while Qt still has an outer 950 × 600 and an image
  // of 940 × 300. The fixed rows take 10 × 300, so the image the drag made is 990 × 400.
  const QSize rows = OuterSize() - QSize(image_now.Width, image_now.Height);
  const PixelSize image{window.Width - rows.width(), window.Height - rows.height()};
  SizingRect corrected = after;
  WmSizing(edge, corrected, window, image, ScreenLimit());
  // Only a changed rectangle is applied, so a drag that already fits causes no further resize.
  if (corrected != after) SetOuterGeometry(corrected);
}

#ifdef Q_OS_WIN
// Windows sends WM_SIZING at each step of a drag, with the proposed rectangle in device pixels.
// The rule rewrites it in place through lParam before default handling, and ScaleOf gives the
// mapping to the logical sizes passed beside it.
bool TTarvoloForm::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  auto* msg = static_cast<MSG*>(message);
  if (msg->message == WM_SIZING && ResultaatPanel->Visible()) {
    auto* rect = reinterpret_cast<RECT*>(msg->lParam);
    SizingRect proposed{rect->left, rect->top, rect->right, rect->bottom};  // device pixels
    WmSizingOnDevice(static_cast<unsigned>(msg->wParam), proposed, ToPixelSize(OuterSize()), ImageSize(),
                     ScreenLimit(), ScaleOf(*this));
    *rect = RECT{proposed.Left, proposed.Top, proposed.Right, proposed.Bottom};
  }
  return QWidget::nativeEvent(eventType, message, result);  // the default handling
}
#endif

// Client size plus the frame widths: a 900 × 500 client with a frame of 8, 31, 8, 8 gives an outer
// 916 × 539.
QSize TTarvoloForm::OuterSize() const { return size().grownBy(frame_->Extents()); }

QPoint TTarvoloForm::OuterTopLeft() const {
  const QMargins frame = frame_->Extents();
  // geometry() places the client area; stepping back by the left and top frame widths gives the
  // frame's corner.
  return geometry().topLeft() - QPoint(frame.left(), frame.top());
}

// Example: a frame of 8, 31, 8, 8 turns the outer minimum of 600 × 380 into a client minimum of
// 584 × 341.
void TTarvoloForm::AdoptFrame() {
  if (!frame_->InNormalState()) return;
  const QMargins frame = frame_->Extents();
  if (frame == adopted_frame_) return;
  adopted_frame_ = frame;
  setMinimumSize(kMinWidth - frame.left() - frame.right(), kMinHeight - frame.top() - frame.bottom());
  // After the splash, sizes stay as they are. During it, the splash's outer size and centred place
  // are restored for the new frame.
  if (!SplashTimer->isActive()) return;
  SetOuterHeight(kSplashHeight);
  SetOuterWidth(kSplashWidth);
  CentreOnScreen();
}

// Keeps the client width and removes the top and bottom frame widths. KeptSize rounds the result
// to a size the window manager keeps, and NoteOwnChange marks the resize as the program's own.
void TTarvoloForm::SetOuterHeight(int height) {
  const QMargins frame = frame_->Extents();
  const QSize client = frame_->KeptSize(QSize(width(), height - frame.top() - frame.bottom()));
  frame_->NoteOwnChange();
  resize(client);
}

// Example: an outer width of 622 with side frames of 8 asks for a client width of 606 before
// KeptSize.
void TTarvoloForm::SetOuterWidth(int width) {
  const QMargins frame = frame_->Extents();
  const QSize client = frame_->KeptSize(QSize(width - frame.left() - frame.right(), height()));
  frame_->NoteOwnChange();
  resize(client);
}

void TTarvoloForm::SetOuterGeometry(const SizingRect& outer) {
  const QMargins frame = frame_->Extents();
  // QRect's right and bottom are inclusive, hence the -1: outer {0, 0, 622, 383} spans (0, 0) to
  // (621, 382). Subtracting the frame margins then shrinks it to the client area.
  const QRect client = QRect(QPoint(outer.Left, outer.Top), QPoint(outer.Right - 1, outer.Bottom - 1)) - frame;
  frame_->NoteOwnChange();
  // Only the size is rounded by KeptSize; the client's top-left stays where the frame puts it.
  setGeometry(QRect(client.topLeft(), frame_->KeptSize(client.size())));
}

void TTarvoloForm::CentreOnScreen() {
  const QRect area = screen()->availableGeometry();
  const QSize outer = OuterSize();
  // Example: a 950 × 440 outer size in a 1920 × 1040 area at (0, 0) puts the corner at (485, 300).
  const QPoint corner(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
  SetOuterGeometry({corner.x(), corner.y(), corner.x() + outer.width(), corner.y() + outer.height()});
}

PixelSize TTarvoloForm::ScreenLimit() const { return ToPixelSize(screen()->availableGeometry().size()); }
