#pragma once
// What the user is in the middle of in the measuring window, the one procedure that ends
// it, and the one table that says what each command does meanwhile: taken, with the item
// going on as it was; refused, with the flash " mesure inachevée" and nothing changed; or
// the item ended first. The same table says what each command does to the rows already
// recorded.
#include "base/item_mesure.h"

namespace Item {

// The kinds of item, which can be under way together.
enum Genre : unsigned {
    Point = 1,     // a point, vertex or drag placed and not yet recorded
    Ligne = 2,     // a row half filled: its next value is still to come
    Comptes = 4,   // counts in the count box, not yet recorded
    Pointage = 8,  // a calibration's segment recorded, its dialog waiting for the size
    Arme = 16,     // a calibration pointing armed, its segment not yet drawn
    // An annotation asking in the entry frame (its length, unit or text), which it shares
    // with the calibration's dialog: it runs until its OK or Annule, and no command ends it.
    Annotation = 32,
    Choisie = 64,  // an annotation chosen from the menu, its click or drag not yet made
    // Not an item but a state that refuses the undo: the row it would take back was
    // completed on another picture than the one shown, or imported. No command ends it.
    LigneProtegee = 128,
};
// The items of the measuring, which every clearing of the grid ends; an annotation has
// nothing in the grid.
constexpr unsigned Tous = Point | Ligne | Comptes | Pointage | Arme;

// The kinds under way now; 0 when the user is in the middle of nothing.
unsigned En_cours();

// Ends the given kinds: a point pending is abandoned and the view comes back without it,
// pending counts leave the count box, a calibration pointing is disarmed (its recorded
// segment taken back out as "Annule" does), an annotation chosen and not yet begun loses
// its mode. A half-filled row has nothing of its own to end: the commands that end it
// clear the grid.
void Termine(unsigned genres = Tous);

// Prepares the item under way for command `c`, as the table says, and answers whether `c`
// runs now: a refused command shows the flash; a command that ends the item runs once it
// is ended. Backspace and Esc end the point or the counts instead of running, and give
// false then too. A caller that runs whatever the answer ignores it with a cast.
[[nodiscard]] bool Prepare(Commande c);

// Asked by a command about to change what recorded rows are read with (the width of the
// picture they were measured on): the table's rows column decides. A command whose rows
// are recomputed runs and recomputes them; any other is refused with the flash that says
// so, and changes nothing.
[[nodiscard]] bool Lignes_changent(Commande c);

// Puts the table in the hooks that the parts below the measuring ask.
void Installe();

} // namespace Item
