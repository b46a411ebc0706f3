-- What a first clear pays, by the game's level.
INSERT INTO LvToIQ (Lv, IQ) VALUES (1, 2), (2, 3), (3, 4), (4, 5), (5, 6);
INSERT INTO LvToCoin (Lv, Coin) VALUES (1, 20), (2, 30), (3, 40), (4, 50), (5, 60);

INSERT INTO ShopItem (ID, Icon, Catfood, Text_Kr) VALUES ('Ads', 'Catfood', 2, '통조림 2개');

-- The prize of rock-paper-scissors. There is one game for each first clear and SP cats come from hardly
-- anywhere else, so they are offered often. A draw that finds no cat becomes the box.
INSERT INTO RPSResult (ItemGroup, Item, EA, RateCode) VALUES
  ('RPS', 'SPCat', 1, 45),
  ('RPS', 'Catfood', 3, 62),
  ('RPS', 'Catfood', 5, 67),
  ('RPS', 'Coin', 50, 82),
  ('RPS', 'Coin', 100, 90),
  ('RPS', 'RandomBox', 1, 100),
  ('Box', 'SPCat', 1, 15),
  ('Box', 'Catfood', 2, 45),
  ('Box', 'Catfood', 5, 55),
  ('Box', 'Coin', 60, 80),
  ('Box', 'Coin', 200, 90),
  ('Box', 'x', 1, 100);

-- The chance of winning a round after so many wins: better for a player who is behind.
INSERT INTO RPSWinRate (Sequence, Win, WinRate) VALUES
  (1, 0, 65),
  (2, 0, 75), (2, 1, 60),
  (3, 0, 85), (3, 1, 65), (3, 2, 55),
  (4, 0, 95), (4, 1, 75), (4, 2, 60), (4, 3, 50),
  (5, 0, 100), (5, 1, 85), (5, 2, 65), (5, 3, 50), (5, 4, 40);

-- The chance of the prize after so many wins.
INSERT INTO RPSGiftRate (Win, GiftRate) VALUES (0, 0), (1, 25), (2, 50), (3, 70), (4, 90), (5, 100);

INSERT INTO RouletteRate (Lv, SPCat, CatfoodX2, CatfoodX1, IQX50, IQX10) VALUES
  (1, 6, 14, 25, 10, 25),
  (2, 8, 15, 25, 11, 23),
  (3, 10, 16, 25, 12, 21),
  (4, 12, 17, 25, 13, 19),
  (5, 14, 18, 25, 14, 17);

-- The affection that a stroke earns.
INSERT INTO CatDearRate (DearExp, RateCode) VALUES (10, 60), (20, 90), (40, 100);

-- The affection that passes a level. Levels have no cap, so the rows go further than anyone will.
WITH RECURSIVE levels (Lv) AS (SELECT 1 UNION ALL SELECT Lv + 1 FROM levels WHERE Lv < 99)
INSERT INTO CatDearLimit (DearLv, Fixed, Sp) SELECT Lv, 15 * Lv, 20 * Lv + 5 FROM levels;
