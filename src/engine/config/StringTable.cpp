// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/config/StringTable.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

struct Entry {
  int number;
  const char16_t* text;
};

// Sorted by number.
constexpr Entry kEntries[] = {
    {2, u"Item Not Found"},
    {5, u"The Date You Have Entered is Invalid. Please Enter a Date from 01/01/1900 to 31/12/2399."},
    {6, u"The Time You Have Entered is Invalid. Please Enter a Valid Time."},
    {7, u"The Latitude You Have Entered is Invalid. Please Enter a Latitude from 0 to 90 Degrees, 000:00 to 090:00."},
    {8, u"The Longitude You Have Entered is Invalid, Please Enter A Valid Longitude"},
    {9, u"The GMT You Have Entered is Invalid, Please Enter Valid GMT"},
    {10, u"The Latitude You Have Entered is Invalid. Please Enter a Latitude from 0 to 90 Degrees, 000:00 to 090:00."},
    {11, u"The Longitude You Have Entered is Invalid, Please Enter Valid Longitude"},
    {12, u"Printer Performed an Invalid Operation. Please Check if Printer is Connected or Has Enough Paper."},
    {13, u"Your Screen resolution is low. For best display select a resolution of 800x600 pixels or higher."},
    {14, u"Low Resolution"},
    {15, u"The Time Correction You Have Entered is Invalid. Please Enter a Sign, Hours and Minutes Within a Day, ex. -01.00"},
    {101, u"Enter the name of the person to generate the horoscope for."},
    {102, u"If the person is a male, make sure this button is selected."},
    {103, u"If the person is a female, make sure this button is selected."},
    {104, u"Enter the date of birth in Day/Month/Year format, ex. if 2nd September 2000, enter 02/09/2000"},
    {105, u"Click this button to save the person to database."},
    {106, u"Click this button to delete the person from database."},
    {107, u"Enter the time of birth of the person. You can enter time in both 12 hr and 24 hr format, i.e. "
          u"13.30 is the same as 01.30 PM"},
    {108, u"If the person was born between 12 in night (morning-afternoon) to 12 in noon, click this button."},
    {109, u"If the person was born between 12 in noon to 12 in night (afternoon-night), click this button."},
    {110, u"Select the country the person was born in from this list."},
    {111, u"Enter the Country's time difference from GMT (Greenwich Mean Time)."},
    {112, u"Select the City the person was born in from this list."},
    {113, u"Enter the Latitude of the city in this box. If you selected a city from the list, it will appear "
          u"automatically."},
    {114, u"Enter the Longitude of the city in this box. If you selected a city from the list, it will appear "
          u"automatically."},
    {115, u"Select the language to display the details in."},
    {116, u"Change Software Settings like Kundli Style, Ayanamsh, Personal details and manage City/Country "
          u"database."},
    {117, u"The person's details have been saved."},
    {118, u"The person has been deleted from the database."},
    {119, u"The person can't be more than 100 years old for Varshaphala. Please enter a more recent date."},
    {120, u"The data has been saved in 'C:\\My Kundlis'"},
    {121, u"Save city details to database."},
    {122, u"Save kundli details to file."},
    {123, u"Get kundli details from file."},
    {124, u"Export Person Database to file."},
    {125, u"Import Person Database from file."},
    {126, u"Error Printing!"},
};

const Entry* Find(int number) {
  const auto it = std::lower_bound(std::begin(kEntries), std::end(kEntries), number,
                                   [](const Entry& e, int n) { return e.number < n; });
  return it != std::end(kEntries) && it->number == number ? it : nullptr;
}

}  // namespace

QString StringTable::Text(int number) {
  const Entry* entry = Find(number);
  if (!entry) throw std::out_of_range("no text number " + std::to_string(number) + " in the string table");
  return QString::fromUtf16(entry->text);
}

bool StringTable::Contains(int number) { return Find(number) != nullptr; }
