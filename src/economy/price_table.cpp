/*
 * Fills the global price tables and reads them by one convention: the index is the step already
 * reached, the entry is the cost of the next one, and the first kNoPrice ends the table. price_at
 * takes that end from last_step, so it never returns what stands behind the mark. A table is empty
 * until its builder has run, and then every lookup gives kNoPrice.
 */
#include "economy/price_table.h"

#include <algorithm>

// Without a kNoPrice in the table this is its size, so an empty table gives 0.
int last_step(const std::vector<int>& table) {
  return static_cast<int>(std::ranges::find(table, kNoPrice) - table.begin());
}

int price_at(const std::vector<int>& table, int index) {
  return index >= 0 && index < last_step(table) ? table[index] : kNoPrice;
}

// Every table has ten steps a line. Levels start at 1, so the first entry of a table by level is never asked for.
// clang-format off
void ContinueObject::OMISE_TABLESET() {
  // Prices stand at 0 to 12 and kNoPrice at 13, so the exchange ends at level 13: level 12 pays
  // 20000, level 13 finds no price.
  GSD::SHOP_KOUKANTABLE_GL = {
        0,    30,   130,   340,   620,  1260,  2510,  4000,  5500,  7000,
     9500, 13000, 20000, kNoPrice,
  };
  GSD::SHOP_KYOUKATABLE_GL = {
        0,    20,    40,    60,    80,   300,   360,   420,   480,   540,
     1800,  1980,  2160,  2340,  2520,  8100,  8640,  9180,  9720, 10260,
    32400, 34020, 35640, 37260, 50000, kNoPrice,
  };
  GSD::SHOP_RENSEITABLE_GL = {
        0,  1200,  4500,  9000, 20000, kNoPrice,
  };
  // The resize pads with zeros behind kNoPrice. They do not become free levels, because price_at
  // stops at the mark.
  for (auto* table : {&GSD::SHOP_KOUKANTABLE_GL, &GSD::SHOP_KYOUKATABLE_GL, &GSD::SHOP_RENSEITABLE_GL}) {
    table->resize(GSD::LvMax + 2);
  }
}

void ContinueObject::MATERIALTREE_SET() {
  GSD::MATERIALTREE_TABLE = {
         1,      3,      5,     10,     20,     35,     50,     90,    120,    140,
       170,    210,    240,    270,    300,    340,    370,    400,    430,    460,
       490,    520,    550,    580,    610,    640,    670,    700,    740,    780,
       820,    860,    920,    980,   1040,   1100,   1250,   1600,   3200,   6500,
      7800,   9900,  13800,  18600,  24900,  30500,  38200,  47700,  54040,  75010,
     81060,  90000, 100200, 113300, 124060, 139900, 168500, 177400, 200000, 300000,
    kNoPrice, kNoPrice,
  };
}

void ContinueObject::TRADE_T_SET() {
  GSD::L_KABAN_TABLE = {
      30,   60,   90,  120,  160,  200,  250,  300,  350,  400,
     500,  600,  700,  800,  900, 1000, 1100, 1200, 1300, 1400,
    1500, 1650, 1800, 1950, 2100, 2250, 2400, 2600, 2800, 3000,
    3200, 3400, 3600, 3800, 4000, 4300, 4600, 5000, 5500, 6000,
    kNoPrice,    0,    0,    0,    0,    0,    0,    0,    0,    0,
  };
  // The first kNoPrice is at index 6, which agrees with POP_LIMIT: 0.6 s in steps of 0.1 s.
  GSD::L_YOBI_TABLE = {
       20,    80,   400,  1200,  5000, 12000, kNoPrice, kNoPrice, kNoPrice, kNoPrice,
    kNoPrice, 20000, kNoPrice, 58000, 67000, 80000, 90000, 99000, 99999, kNoPrice,
  };
  GSD::GOLD_BADGE_TABLE = {
       5,    9,   18,   27,   36,   45,   54,   63,   72,   81,
      90,  143,  156,  169,  182,  195,  208,  221,  234,  247,
     260,  357,  374,  391,  408,  425,  442,  459,  476,  493,
     510,  651,  672,  693,  714,  735,  756,  777,  798,  819,
     840, 1025, 1050, 1075, 1100, 1125, 1150, 1175, 1200, 1225,
    1250, 1479, 1508, 1537, 1566, 1595, 1624, 1653, 1682, 1711,
    kNoPrice,
  };
  GSD::EXP_BADGE_TABLE = {
       5,   25,   50,   75,  100,  125,  150,  175,  200,  225,
     250,  440,  480,  520,  560,  600,  640,  680,  720,  760,
     800, 1155, 1210, 1265, 1320, 1375, 1430, 1485, 1540, 1595,
    1650, 2170, 2240, 2310, 2380, 2450, 2520, 2590, 2660, 2730,
    2800, 3485, 3570, 3655, 3740, 3825, 3910, 3995, 4080, 4165,
    4250, 5100, 5200, 5300, 5400, 5500, 5600, 5700, 5800, 5900,
    kNoPrice,
  };
}
// clang-format on
