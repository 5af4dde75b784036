/*
 * Dresses a note: picks its materials and tints, shows the model, frame or arrow that fits its
 * kind, and switches the special-move effects. Colour changes enter through ChangeNoteColor, which
 * hands drag notes on to UpdateMaterial for the bar, the corner line and the tail end. Swipe
 * changes enter through SetSwipeRequire, which refreshes both the arrow objects and their
 * material. The methods share originalColor, isInSpecialMove and swipeRequire, so a setter stores
 * its value before it calls a helper that reads it.
 */
#include "performance/chains/ChainParts.h"
#include "performance/notes/Note.h"
#include "performance/notes/NoteParts.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "services/graphics/GameOptions.h"

namespace zarvo {

using Define::COLORS;
using Define::NOTE_TYPE;
using Look = Define::NOTE_SPRITE_ID;

// The pictures are drawn in greys and shared by all colours, so that the notes are one draw call.
Color Note::Tint(COLORS shown) const { return materialList[shown].glowColor; }

// GRAY is a state laid over the real colour: originalColor keeps the last colour that was not
// GRAY. A CYAN note turned GRAY outside a special move takes the GRAY picture from CYAN's entry,
// keeps CYAN's particle glow, and gets its tint from the GRAY entry.
void Note::ChangeNoteColor(COLORS shown) {
  if (shown != COLORS::GRAY) originalColor = shown;
  color = shown;

  const NoteMaterialDictionaryEntry& own = materialList[originalColor];
  normalParticleGlow->startColor = endParticleGlow->startColor = own.glowColor;
  // The special look wins over the grey one, so a note greyed during a special move keeps the
  // special material and shows grey only in its tint.
  const Look look = isInSpecialMove ? Look::SPECIAL : shown == COLORS::GRAY ? Look::GRAY : Look::NORMAL;
  note3D_meshRenderer->material = own.value.at(Index(look));

  note3D_meshRenderer->color = Tint(shown);
  // Hidden arrows are tinted too, so whichever one ShowArrow reveals later already has the right
  // colour.
  for (const Arrows* arrows : {&arrMegaArrowLeft, &arrMegaArrowRight, &arrNoteArrowLeft, &arrNoteArrowRight})
    arrows->at(0)->color = Tint(shown);
  if (IsDragNote) UpdateMaterial(shown);
}

// The muted look follows the same split as ChangeNoteColor: the picture set comes from
// originalColor, the tint from GRAY.
void Note::UpdateMaterial(COLORS shown) const {
  const bool muted = shown == COLORS::GRAY;
  const ChainLook look{muted ? originalColor : shown, muted ? Look::GRAY : Look::NORMAL, Tint(shown)};
  longNote->SetLook(look);
  cornerLine->SetLook(look);
  cornerLine->Show(!isDragTailNote);

  // The end piece belongs to the tail note, but the bar that reaches it belongs to the point
  // before. Colouring either of the two therefore refreshes the tail's own tailEnd, and any other
  // point hides its own.
  if (isDragTailNote) {
    tailEnd->Show(look, longNote->prev);
  } else if (const Note* next = Next(); next && next->isDragTailNote) {
    next->tailEnd->Show(look, longNote);
  } else {
    tailEnd->Hide();
  }
}

// Only plain notes and chain heads show the 3D model; middle points and tails do not, nor does a
// point flagged as both head and tail. A tail also has no bar, as no point follows it.
void Note::InitializeStatus() const {
  note3D->SetActive(!IsDragNote || (isDragHeadNote && !isDragTailNote));
  holdFrame_->SetActive(IsDragNote && m_type == NOTE_TYPE::LONG);
  dragFrame_->SetActive(IsDragNote && m_type != NOTE_TYPE::LONG);
  longNote->Object().SetActive(IsDragNote && !isDragTailNote);
  cornerLine->ShowIfNeeded();
  SetActiveDualAnim(isDualNotes && m_type != NOTE_TYPE::MIGHTY_SWIPE);
}

// Input without a swipe bit is stored as NONE, which brings back the normal style.
void Note::SetSwipeRequire(Define::INPUT_STATUS direction) {
  swipeRequire = HasAny(direction, Define::INPUT_STATUS::SWIPED) ? direction : Define::INPUT_STATUS::NONE;
  Change3dNote();
  ChangeElectricMaterial(isInSpecialMove);
}

void Note::Change3dNote() const {
  const bool isSwipe = swipeRequire != Define::INPUT_STATUS::NONE;
  styleArrow->SetActive(isSwipe);
  styleNormal->SetActive(!isSwipe);
  // SwipeNote refreshes itself only when enabled, so a note that is already active needs this call
  // after its direction changes.
  swipeNote_->ShowArrow();
}

void Note::SetActiveDualAnim(bool on) const { glowCircle4DualNote->SetActive(on); }

// Returning early on an unchanged state keeps repeated calls from restarting the particles. Swipe
// kinds change only their material.
void Note::SetEnableSpecialMoveVFX(bool on) {
  if (on == isInSpecialMove) return;
  isInSpecialMove = on;
  ChangeElectricMaterial(on);
  if (m_type == NOTE_TYPE::SWIPE || m_type == NOTE_TYPE::MIGHTY_SWIPE) return;

  const auto& [crackle, discharge] = specialMoveParticleList;
  if (on) return crackle->Play();
  // Clearing also removes the particles still in the air, so none of them linger under the
  // discharge.
  crackle->Stop(/*withChildren=*/true, ParticleSystem::Stopping::StopAndClear);
  discharge->Play();
}

// A low profile skips only the switch to the special material; the switch back to normal still
// runs.
void Note::ChangeElectricMaterial(bool special) const {
  if (special && GameOptions::IsLowProfile()) return;
  const bool left = swipeRequire == Define::INPUT_STATUS::SWIPE_LEFT;
  const Asset<Material>& arrow = special ? swipeSpecialMaterial : swipeNormalMaterial;
  if (m_type == NOTE_TYPE::MIGHTY_SWIPE) {
    (left ? arrMegaArrowLeft : arrMegaArrowRight).at(0)->material = arrow;
  } else if (m_type == NOTE_TYPE::SWIPE) {
    (left ? arrNoteArrowLeft : arrNoteArrowRight).at(0)->material = arrow;
  } else {
    note3D_meshRenderer->material =
        materialList[originalColor].value.at(Index(special ? Look::SPECIAL : Look::NORMAL));
  }
}

void Note::DescribeLooks(Fields& fields) {
  fields.Required("materialList", materialList);
  fields.Required("note3D", note3D);
  fields.Required("note3D_meshRenderer", note3D_meshRenderer);
  fields.Required("styleNormal", styleNormal);
  fields.Required("styleArrow", styleArrow);
  fields.Required("holdFrame", holdFrame_);
  fields.Required("dragFrame", dragFrame_);
  fields.Required("glowCircle4DualNote", glowCircle4DualNote);
  fields.Required("swipeNote", swipeNote_);
  fields.Required("arrMegaArrowLeft", arrMegaArrowLeft);
  fields.Required("arrMegaArrowRight", arrMegaArrowRight);
  fields.Required("arrNoteArrowLeft", arrNoteArrowLeft);
  fields.Required("arrNoteArrowRight", arrNoteArrowRight);
  fields.Required("swipeNormalMaterial", swipeNormalMaterial);
  fields.Required("swipeSpecialMaterial", swipeSpecialMaterial);
  fields.Required("normalParticleGlow", normalParticleGlow);
  fields.Required("endParticleGlow", endParticleGlow);
  fields.Required("specialMoveParticleList", specialMoveParticleList);
}

}  // namespace zarvo
