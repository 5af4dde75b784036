/*
 * Registers the UI's component types with the given ComponentTypes in one call, by way of its
 * variadic Add: layout first, then graphics, controls and screens. ScreenGraph is handed over
 * twice, once as a type with the rest and once to RunFirst, which sets its turn relative to other
 * components.
 */
#include "platform/ui/UiComponents.h"

#include "platform/scene/ComponentTypes.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/graphics/UiParticles.h"
#include "platform/ui/layout/Box.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/Mask.h"
#include "platform/ui/layout/Reveal.h"
#include "platform/ui/screens/Popups.h"
#include "platform/ui/screens/ScreenGraph.h"

namespace zarvo {

void AddUiComponents(ComponentTypes& types) {
  types.Add<Box, Canvas, Group, Layout, Mask, Reveal>();
  types.Add<Image, Text, UiParticles>();
  types.Add<Blocker, Button, ScrollView, Slider, TextInput>();
  types.Add<Popup, ScreenGraph>();
  // The screens are put away before any of them gets as far as its Start.
  types.RunFirst<ScreenGraph>();
}

}  // namespace zarvo
