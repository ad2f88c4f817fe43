/*
 * Stores the history as one flat list of cell changes, cut into steps by end offsets, with a
 * position dividing the steps in force from those that can be redone. Recording appends the cells
 * in which two boards differ; undo and redo write one side of a step's entries back. Texts shrink
 * to a one-byte code, and those that don't fit lie in a map keyed by entry number, so whatever
 * removes or renumbers entries must adjust the map and the per-step lists with them.
 */
#include "brett/Verlauf.h"

#include "brett/Zelltext.h"

namespace kf {

std::uint8_t Verlauf::kodiere(const std::string& text, std::size_t eintrag, bool nachher) {
  const std::uint8_t inhalt = bestimmeInhalt(text);
  if (inhalt != andererText) return inhalt;
  // Entry 7 keeps its text before the step under key 14 and the one after it under key 15.
  fremdtexte_[eintrag * 2 + (nachher ? 1 : 0)] = text;
  return fremd;
}

std::string Verlauf::dekodiere(std::uint8_t code, std::size_t eintrag, bool nachher) const {
  if (code == 0) return {};
  if (code != fremd) return std::string(1, static_cast<char>('0' + code));
  const auto it = fremdtexte_.find(eintrag * 2 + (nachher ? 1 : 0));
  return it == fremdtexte_.end() ? std::string() : it->second;
}

void Verlauf::haengeAenderungAn(std::size_t zelle, const Zellstand& a, const Zellstand& b) {
  // Taken before the append, this is the index the new entry will get, and both map keys are built
  // from it.
  const std::size_t eintrag = aenderungen_.size();
  aenderungen_.push_back(Aenderung{static_cast<std::uint8_t>(zelle),
                                   kodiere(a.text, eintrag, false), kodiere(b.text, eintrag, true),
                                   a.herkunft, b.herkunft, static_cast<std::uint16_t>(a.notizen),
                                   static_cast<std::uint16_t>(b.notizen)});
}

void Verlauf::zeichneAuf(const Brettstand& vorher, const Brettstand& nachher) {
  if (vorher == nachher) return;
  // Cuts at the end of the last step in force. With nothing to redo, that is the end of the list
  // and nothing is dropped.
  kappe(beginnVon(position_));
  schrittEnden_.resize(position_);
  festgehalten_.resize(position_);
  for (std::size_t i = 0; i < 81; ++i) {
    const Zellstand& a = vorher[i];
    const Zellstand& b = nachher[i];
    if (a == b) continue;
    haengeAenderungAn(i, a, b);
  }
  // A step that only changes whether the puzzle is held has no entries; its end then equals the
  // end before it.
  schrittEnden_.push_back(static_cast<std::uint32_t>(aenderungen_.size()));
  festgehalten_.push_back(static_cast<std::uint8_t>((vorher.festgehalten ? 1U : 0U) |
                                                    (nachher.festgehalten ? 2U : 0U)));
  position_ = schrittEnden_.size();
  // Forgetting a tenth at a time keeps the cost of forgetting small per step.
  if (schrittEnden_.size() > hoechsteSchritte) vergiss(hoechsteSchritte / 10);
}

void Verlauf::schreibe(Brettstand& stand, std::size_t schritt, bool nachher) const {
  // With step ends 2 and 5, step 1 covers entries 2 to 4.
  for (std::size_t e = beginnVon(schritt); e < schrittEnden_[schritt]; ++e) {
    const Aenderung& a = aenderungen_[e];
    Zellstand& z = stand[a.zelle];
    z.text = dekodiere(nachher ? a.textNachher : a.textVorher, e, nachher);
    z.herkunft = nachher ? a.herkunftNachher : a.herkunftVorher;
    z.notizen = nachher ? a.notizenNachher : a.notizenVorher;
  }
  stand.festgehalten = (festgehalten_[schritt] & (nachher ? 2U : 1U)) != 0;
}

Verlaufsschritt Verlauf::liesSchritt(std::size_t k) const {
  Verlaufsschritt schritt;
  schritt.festVorher = (festgehalten_[k] & 1U) != 0;
  schritt.festNachher = (festgehalten_[k] & 2U) != 0;
  for (std::size_t e = beginnVon(k); e < schrittEnden_[k]; ++e) {
    const Aenderung& a = aenderungen_[e];
    schritt.aenderungen.push_back(
        Zellaenderung{a.zelle,
                      {dekodiere(a.textVorher, e, false), a.herkunftVorher, a.notizenVorher},
                      {dekodiere(a.textNachher, e, true), a.herkunftNachher, a.notizenNachher}});
  }
  return schritt;
}

bool Verlauf::haengeAn(const Verlaufsschritt& schritt) {
  if (schrittEnden_.size() >= hoechsteSchritte) return false;
  bool aendert = schritt.festVorher != schritt.festNachher;
  for (const Zellaenderung& z : schritt.aenderungen) {
    if (z.zelle >= 81) return false;
    aendert = aendert || z.vorher != z.nachher;
  }
  if (!aendert) return false;
  // The whole step has been checked by now, so a refusal leaves the history untouched. Cells whose
  // two states are equal are skipped, as in zeichneAuf.
  for (const Zellaenderung& z : schritt.aenderungen) {
    if (z.vorher != z.nachher) haengeAenderungAn(z.zelle, z.vorher, z.nachher);
  }
  schrittEnden_.push_back(static_cast<std::uint32_t>(aenderungen_.size()));
  festgehalten_.push_back(
      static_cast<std::uint8_t>((schritt.festVorher ? 1U : 0U) | (schritt.festNachher ? 2U : 0U)));
  position_ = schrittEnden_.size();
  return true;
}

bool Verlauf::setzeZurueck(std::size_t position) {
  if (position > schrittEnden_.size()) return false;
  // Moves only the marker; no board is written, so the caller's board must already match this
  // position.
  position_ = position;
  return true;
}

bool Verlauf::geheZurueck(Brettstand& stand) {
  if (!kannZurueck()) return false;
  // The last step in force has index position_ - 1, so the marker moves before writing. geheVor
  // writes first, because the next step's index is position_ itself.
  --position_;
  schreibe(stand, position_, false);
  return true;
}

bool Verlauf::geheVor(Brettstand& stand) {
  if (!kannVor()) return false;
  schreibe(stand, position_, true);
  ++position_;
  return true;
}

void Verlauf::leere() {
  aenderungen_ = {};
  schrittEnden_ = {};
  festgehalten_ = {};
  fremdtexte_.clear();
  position_ = 0;
}

// Drops every change from entry `eintraege` on, with the texts they kept.
void Verlauf::kappe(std::size_t eintraege) {
  aenderungen_.resize(eintraege);
  // Keys ascend with the entry number, so everything from the first dropped entry's "before" key
  // on belongs to dropped entries.
  fremdtexte_.erase(fremdtexte_.lower_bound(eintraege * 2), fremdtexte_.end());
}

// Forgets the oldest `anzahl` steps.
void Verlauf::vergiss(std::size_t anzahl) {
  if (anzahl > schrittEnden_.size()) anzahl = schrittEnden_.size();
  if (anzahl == 0) return;
  // The number of entries the forgotten steps occupy, read before the ends are erased. Forgetting
  // one step of ends 2, 5, 6 gives 2 and leaves 3 and 4.
  const std::uint32_t weg = schrittEnden_[anzahl - 1];
  aenderungen_.erase(aenderungen_.begin(), aenderungen_.begin() + weg);
  schrittEnden_.erase(schrittEnden_.begin(),
                      schrittEnden_.begin() + static_cast<std::ptrdiff_t>(anzahl));
  festgehalten_.erase(festgehalten_.begin(),
                      festgehalten_.begin() + static_cast<std::ptrdiff_t>(anzahl));
  for (auto& ende : schrittEnden_) ende -= weg;
  std::map<std::size_t, std::string> verschoben;
  // Keys fall by twice the removed entries, which keeps even keys "before" and odd keys "after";
  // texts of forgotten entries are left behind.
  for (auto& [schluessel, text] : fremdtexte_) {
    if (schluessel >= std::size_t{weg} * 2)
      verschoben.emplace(schluessel - std::size_t{weg} * 2, std::move(text));
  }
  fremdtexte_ = std::move(verschoben);
  position_ = position_ > anzahl ? position_ - anzahl : 0;
}

std::size_t Verlauf::berechneSpeicher() const {
  std::size_t bytes = aenderungen_.capacity() * sizeof(Aenderung) +
                      schrittEnden_.capacity() * sizeof(std::uint32_t) + festgehalten_.capacity();
  // A map node holds its key, its text and three links and a colour, roughly.
  for (const auto& [schluessel, text] : fremdtexte_) {
    // Texts of up to 15 characters are counted as lying inside the string object; longer ones add
    // their heap block with the closing zero.
    bytes += sizeof(schluessel) + sizeof(std::string) + 4 * sizeof(void*) +
             (text.capacity() > 15 ? text.capacity() + 1 : 0);
  }
  return bytes;
}

}  // namespace kf
