#include "results/tfwebbrowser.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "exercises/texthelpers.h"

namespace mirvel {

const QString TFWebBrowser::kReportCaption = QStringLiteral("Výsledky cvičenia");
const QString TFWebBrowser::kRecordsCaption = QStringLiteral("Rekordy Mirvel");
const QString TFWebBrowser::kHelpCaption = QStringLiteral("Pomocník programu Mirvel");

namespace {

constexpr int kClientWidth = 758;
constexpr int kClientHeight = 703;
constexpr int kPanelHeight = 72;
constexpr int kLoadWaitMs = 101;

// Decodes an HTML file by the charset it declares; UTF-8 when none is given.
QString DecodeHtml(const QByteArray& bytes) {
  static const QRegularExpression kCharset(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_-]+)"),
                                           QRegularExpression::CaseInsensitiveOption);
  const auto m = kCharset.match(QString::fromLatin1(bytes.left(2048)));
  const QString name = m.hasMatch() ? m.captured(1).toLower() : QStringLiteral("utf-8");
  if (name == QStringLiteral("windows-1250") || name == QStringLiteral("cp1250")) {
    QStringDecoder decoder("windows-1250");
    if (decoder.isValid()) return decoder.decode(bytes);
  }
  return QString::fromUtf8(bytes);
}

// The view takes a table's width only from its width attribute, floats no
// text and lets cells inherit no alignment, so a stored report or the records
// page would come out as narrow, left-aligned tables. This rewrites the markup
// the view reads (never the file) to what those documents' style sheets ask for.
QString HtmlForDisplay(QString html) {
  // Full-width tables: 99 %, so the one-pixel border pushes out no horizontal scroll bar.
  static const QRegularExpression kTable(QStringLiteral("<table\\b([^>]*)>"),
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression kFullWidth(QStringLiteral("class\\s*=\\s*\"t\"|width\\s*:\\s*100%"),
                                             QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression kCentred(QStringLiteral("style\\s*=\\s*\"[^\"]*text-align\\s*:\\s*center"),
                                           QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression kBackground(QStringLiteral("background-color\\s*:\\s*(#[0-9A-Fa-f]{6})"));
  QString out;
  out.reserve(html.size() + 256);
  qsizetype from = 0;
  bool centred_cells = false;
  for (auto it = kTable.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    const QString attributes = m.captured(1);
    out += QStringView(html).mid(from, m.capturedStart() - from);
    out += QStringLiteral("<table") + attributes;
    if (kFullWidth.match(attributes).hasMatch() && !attributes.contains(QStringLiteral("width="))) {
      out += QStringLiteral(" width=\"99%\" cellspacing=\"0\"");
    }
    if (kCentred.match(attributes).hasMatch()) {
      // The records table: its rows' heights and background come from its style.
      centred_cells = true;
      out += QStringLiteral(" cellpadding=\"4\"");
      const auto background = kBackground.match(attributes);
      if (background.hasMatch()) out += QStringLiteral(" bgcolor=\"%1\"").arg(background.captured(1));
    }
    out += QLatin1Char('>');
    from = m.capturedEnd();
  }
  out += QStringView(html).mid(from);

  // The report's heading: the user's name and the date float to the right.
  static const QRegularExpression kHeading(
      QStringLiteral("<p>(<span class=\"nadpis\" id=\"hlavny\">.*?</span>)(<span id=\"meno\">.*?</span>)</p>"
                     "<p>(<span id=\"maly\">.*?</span>)</p>"),
      QRegularExpression::DotMatchesEverythingOption);
  out.replace(kHeading, QStringLiteral("<table width=\"99%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>\\1</td>"
                                       "<td align=\"right\">\\2</td></tr><tr><td></td><td align=\"right\">\\3</td>"
                                       "</tr></table><br/>"));

  // Cell alignment that the report's table class and the records table give their cells.
  QString rules;
  if (out.contains(QStringLiteral("class=\"t\""))) {
    rules += QStringLiteral(
        ".t td {text-align: center;} .t td.col_left {text-align: right;} .t td.znamka {vertical-align: middle;}");
  }
  if (centred_cells) rules += QStringLiteral(" td {text-align: center; border-bottom: 1px solid #C0C0C0;}");
  if (!rules.isEmpty()) {
    const qsizetype head_end = out.indexOf(QStringLiteral("</head>"), 0, Qt::CaseInsensitive);
    const QString style = QStringLiteral("<style type=\"text/css\">") + rules + QStringLiteral("</style>");
    if (head_end >= 0) {
      out.insert(head_end, style);
    } else {
      out.prepend(style);
    }
  }
  return out;
}

QString MissingPageHtml(const QString& path) {
  return QStringLiteral(
             "<html><body style=\"font-family: Tahoma, Arial;\"><h3 style=\"color: #C00000;\">Stránku sa "
             "nepodarilo otvoriť</h3><p>Súbor <b>%1</b> chýba alebo sa nedá prečítať.</p><p>Skontrolujte "
             "inštaláciu programu.</p></body></html>")
      .arg(path.toHtmlEscaped());
}

QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setMinimumSize(150, 36);
  b->setAutoDefault(false);  // Enter never prints by accident
  return b;
}

}  // namespace

TFWebBrowser::TFWebBrowser(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFWebBrowser"));
  setWindowTitle(kReportCaption);
  setFixedSize(kClientWidth, kClientHeight);
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(0);

  ptop_ = new QFrame(this);
  ptop_->setObjectName(QStringLiteral("PTop"));
  ptop_->setFixedHeight(kPanelHeight);
  ptop_->setStyleSheet(QStringLiteral("QFrame#PTop { background: #E3ECF8; border-bottom: 1px solid #9db3d6; }"));
  auto* top = new QHBoxLayout(ptop_);
  top->setContentsMargins(16, 8, 16, 8);
  lmain_ = new QLabel(QStringLiteral("Pomocník Mirvel"), ptop_);
  lmain_->setObjectName(QStringLiteral("LMain"));
  lmain_->setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
  lmain_->setStyleSheet(QStringLiteral("color: #1f4e9c;"));
  bbm_ = Button(QStringLiteral("Hlavné menu Pomocníka"), "BBM", ptop_);
  bbm_->setMinimumWidth(200);
  bbm_->hide();
  top->addWidget(lmain_, 1);
  top->addWidget(bbm_);
  col->addWidget(ptop_);

  view_ = new QTextBrowser(this);
  view_->setObjectName(QStringLiteral("WB"));
  view_->setFrameShape(QFrame::NoFrame);
  view_->setOpenLinks(false);
  // No context menu anywhere in a document: neither the view nor its drawing area offers one.
  view_->setContextMenuPolicy(Qt::NoContextMenu);
  view_->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
  col->addWidget(view_, 1);

  auto* bottom = new QFrame(this);
  bottom->setObjectName(QStringLiteral("PBottom"));
  bottom->setFixedHeight(kPanelHeight);
  bottom->setStyleSheet(QStringLiteral("QFrame#PBottom { border-top: 1px solid #c0c0c0; }"));
  auto* row = new QHBoxLayout(bottom);
  row->setContentsMargins(16, 8, 16, 8);
  auto* print = Button(QStringLiteral("&Tlačiť"), "sBitBtn2", bottom);
  auto* close = Button(QStringLiteral("&Zavrieť"), "sBitBtn1", bottom);
  row->addWidget(print);
  row->addStretch(1);
  row->addWidget(close);
  col->addWidget(bottom);

  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(print, &QPushButton::clicked, this, &TFWebBrowser::Print);
  connect(view_, &QTextBrowser::anchorClicked, this, &TFWebBrowser::FollowLink);
  connect(bbm_, &QPushButton::clicked, this, [this] { Load(help_index_); });
}

void TFWebBrowser::FollowLink(const QUrl& url) {
  const QUrl target = QUrl::fromLocalFile(current_path_).resolved(url);
  if (!target.isLocalFile()) return;  // the view has no network
  const QString path = target.toLocalFile();
  if (path != current_path_) Load(path);
  if (target.hasFragment()) view_->scrollToAnchor(target.fragment());
}

void TFWebBrowser::Load(const QString& path) {
  QFile f(path);
  if (QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly)) {
    view_->document()->setBaseUrl(QUrl::fromLocalFile(path));
    view_->setHtml(HtmlForDisplay(DecodeHtml(f.readAll())));
  } else {
    view_->document()->setBaseUrl(QUrl());
    view_->setHtml(MissingPageHtml(path));
  }
  current_path_ = path;
  // Every page but the help index offers the way back to it.
  bbm_->setVisible(!path.contains(QStringLiteral("index.html")));
}

void TFWebBrowser::ShowDocument(const QString& caption, const QString& path) {
  setWindowTitle(caption);
  Load(path);
  WaitMs(kLoadWaitMs);
  exec();
  setWindowTitle(kReportCaption);
}

void TFWebBrowser::showEvent(QShowEvent* event) {
  const QString caption = windowTitle();
  ptop_->setVisible(caption != kReportCaption && caption != kRecordsCaption);
  QDialog::showEvent(event);
  // The document takes the keyboard at once (arrows, page keys).
  view_->setFocus();
}

void TFWebBrowser::Print() {
  // Reports and records give their sizes in pixels: printed at the screen's
  // resolution they keep the size they have on screen (a printer's own
  // resolution would make them microscopic). Text stays sharp as it is drawn,
  // not rasterised.
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(windowTitle());
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  if (dialog.exec() != QDialog::Accepted) return;
  view_->document()->print(&printer);
}

}  // namespace mirvel
