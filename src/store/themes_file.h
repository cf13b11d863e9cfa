#pragma once
// The names of the colour themes of Data/ColorThemes.txt, for the theme box of the settings screen.
// Every line whose first character is "[" opens a theme named by the line without its first and last
// character.
namespace File_IO {

// Refills the theme box with the names in file order (left unchanged when the file is missing) and
// enables the delete button when the box holds any entry. Errors: popup "Get_Color_Themes in File_IO".
void Get_Color_Themes();

} // namespace File_IO
