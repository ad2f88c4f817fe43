// The model of a string grid.
#include "qt/Gittermodell.h"

#include <QBrush>
#include <QString>
#include <string>
#include <utility>

#include "qt/Ansichtsbasis.h"

namespace kf::qtansicht {

namespace {
// Why a cell is reported in a sync.
constexpr std::uint8_t textGeaendert = 1;
constexpr std::uint8_t stilGeaendert = 2;
}  // namespace

Gittermodell::Gittermodell(TStringGrid& gitter, QObject* eltern)
    : QAbstractTableModel(eltern),
      gitter_(gitter),
      stile_(static_cast<std::size_t>(gitter.ColCount() * gitter.RowCount())),
      zuMelden_(stile_.size(), 0) {
  // What the grid says now is what the view first paints.
  for (int c = 0; c < gitter.ColCount(); ++c) {
    for (int r = 0; r < gitter.RowCount(); ++r) {
      const TCellStyle stil = gitter.CellStyle(c, r);
      festeZiffern_ += stil.Bold ? 1 : 0;
      stile_[static_cast<std::size_t>(c * gitter.RowCount() + r)] = stil;
    }
  }
}

int Gittermodell::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : gitter_.RowCount();
}

int Gittermodell::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : gitter_.ColCount();
}

QVariant Gittermodell::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // A covered grid tells nothing of its cells, to the eye or to a screen reader.
  if (gitter_.Covered) {
    if (role == Qt::DisplayRole) return QString();
    if (role == Qt::AccessibleTextRole) return QStringLiteral("verdeckt");
  }
  if (role == Qt::DisplayRole) {
    return QString::fromStdString(gitter_.Cell(index.column(), index.row()));
  }
  // The colours the cell is drawn in, where the grid gives its own.
  if (role == Qt::ForegroundRole || role == Qt::BackgroundRole) {
    const TCellStyle& s = stil(index.column(), index.row());
    const TColor farbe = role == Qt::ForegroundRole ? s.FontColor : s.Background;
    if (farbe == clNone) return {};
    return QBrush(wandleFarbe(farbe));
  }
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  // A screen reader speaks the cell's text ("leer" for an empty cell) and where it is,
  // counted from 1 as people count.
  // A fixed given says so; an empty cell names its notes.
  if (role == Qt::AccessibleTextRole) {
    const std::string& t = gitter_.Cell(index.column(), index.row());
    const TCellStyle& s = stil(index.column(), index.row());
    if (!t.empty()) {
      return s.Bold ? QString::fromStdString(t) + QStringLiteral(", vorgegeben")
                    : QString::fromStdString(t);
    }
    if (s.Notes.empty()) return QStringLiteral("leer");
    QString notizen = QStringLiteral("leer, Notizen");
    for (const char z : s.Notes) {
      notizen += QLatin1Char(' ');
      notizen += QLatin1Char(z);
    }
    return notizen;
  }
  if (role == Qt::AccessibleDescriptionRole) {
    return QStringLiteral("Zeile %1, Spalte %2").arg(index.row() + 1).arg(index.column() + 1);
  }
  return {};
}

Qt::ItemFlags Gittermodell::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void Gittermodell::gleicheAb() {
  const int zeilen = gitter_.RowCount();
  for (const int i : gitter_.TakeChangedCells())
    zuMelden_[static_cast<std::size_t>(i)] = textGeaendert;
  // A grid without styles keeps the default style in every cell; nothing to ask.
  const bool festVorher = hatFesteZiffern();
  if (gitter_.OnCellStyle) {
    for (int c = 0; c < gitter_.ColCount(); ++c) {
      for (int r = 0; r < zeilen; ++r) {
        const auto i = static_cast<std::size_t>(c * zeilen + r);
        TCellStyle neu = gitter_.CellStyle(c, r);
        if (neu == stile_[i]) continue;
        festeZiffern_ += (neu.Bold ? 1 : 0) - (stile_[i].Bold ? 1 : 0);
        stile_[i] = std::move(neu);
        zuMelden_[i] |= stilGeaendert;
      }
    }
  }
  // The first fixed given, or the last one gone, changes the weight of every other digit;
  // marks over the cells that come, go or change may cross any cell; covering and
  // uncovering the grid changes every cell's text.
  bool ganz = hatFesteZiffern() != festVorher;
  if (gitter_.OnSketch) {
    TGridSketch neu = gitter_.Sketch();
    if (!(neu == skizze_)) {
      skizze_ = std::move(neu);
      ganz = true;
    }
  }
  std::uint8_t allen = stilGeaendert;
  if (gitter_.Covered != verdeckt_) {
    verdeckt_ = gitter_.Covered;
    allen |= textGeaendert;
    ganz = true;
  }
  if (ganz) {
    for (auto& m : zuMelden_) m |= allen;
  }
  for (std::size_t i = 0; i < zuMelden_.size(); ++i) {
    const std::uint8_t was = zuMelden_[i];
    if (was == 0) continue;
    zuMelden_[i] = 0;
    const QModelIndex m = index(static_cast<int>(i) % zeilen, static_cast<int>(i) / zeilen);
    if ((was & textGeaendert) != 0) {
      emit dataChanged(m, m, {Qt::DisplayRole, Qt::AccessibleTextRole});
    } else {
      emit dataChanged(m, m, {Qt::ForegroundRole, Qt::BackgroundRole, Qt::AccessibleTextRole});
    }
  }
}

}  // namespace kf::qtansicht
