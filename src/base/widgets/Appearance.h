#pragma once

class QPalette;

// Whether the system shows dark or light windows. The framework offers no
// colour-scheme query, so the palette's window colour decides: dark when it
// is darker than middle grey. Painters that follow the appearance ask at the
// moment of painting.
namespace Appearance {

bool isDark(const QPalette& palette);

// The application's palette in use now.
bool isDark();

} // namespace Appearance
