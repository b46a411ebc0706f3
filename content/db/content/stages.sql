-- The campaign: every game once, from easy to hard, with kinds of puzzle and places alternating. The map
-- has a node for each stage (tools/assets/pictures/_map_table.py).
--
-- FixedGame 0 draws from the games of the level that no stage has taken yet, so a level's pool must come
-- after its last fixed stage, and have as many stages as the level has games left.
--
-- Each cat is rescued by one stage, the one whose puzzle shows it, so that none is out of reach for good and
-- no stage draws the cat that a later one shows. "o" takes the game's own cat. A stage that rescues none, and
-- every game of a pool, shows only strays. Most SP cats are named late, for a player whom the bonus games
-- have not brought them before.
INSERT INTO NewStage (StageID, FixedGame, Retry, ObjImg, Ads, Gift, Rescue, Review) VALUES
  ( 1,  1, 0, 'x',      0, 'x',                'o',          0),
  ( 2, 14, 0, 'x',      0, 'x',                'x',          0),
  ( 3,  8, 0, 'x',      0, 'x',                'Calico',     0),
  ( 4,  9, 0, 'x',      0, 'Insta_Oona',       'x',          0),
  ( 5, 10, 0, 'x',      0, 'x',                'Tuxedo',     0),
  ( 6, 37, 3, 'Block4', 1, 'x',                'x',          0),
  ( 7, 13, 0, 'x',      0, 'x',                'o',          1),
  ( 8, 20, 0, 'x',      0, 'x',                'Farmer',     0),
  ( 9, 19, 0, 'x',      0, 'x',                'x',          0),
  (10,  2, 0, 'x',      0, 'x', 'Sunny'           ,          0),
  (11, 49, 0, 'x',      0, 'x',                'x',          0),
  (12, 67, 3, 'x',      0, 'x',                'Maple',      0),
  (13, 25, 0, 'Block1', 0, 'x',                'x',          0),
  (14, 65, 0, 'x',      0, 'x',                'Chef',       0),
  (15, 42, 0, 'x',      0, 'x',                'Snow',       0),
  (16, 21, 0, 'x',      0, 'Tov_Store',        'x',          0),
  (17, 41, 0, 'x',      0, 'x', 'x'               ,          0),
  (18, 16, 3, 'x',      0, 'x', 'Donut'           ,          0),
  (19,  4, 0, 'x',      0, 'x',                'White',      0),
  (20, 46, 0, 'x',      0, 'x',                'Pudding',    0),
  (21, 35, 0, 'Block2', 1, 'x',                'x',          0),
  (22,  6, 0, 'x',      0, 'x', 'Painter'         ,          0),
  (23, 39, 0, 'x',      0, 'x', 'Fairy'           ,          0),
  (24, 58, 0, 'x',      0, 'x',                'x',          0),
  (25, 71, 0, 'x',      0, 'x',                'Blossom',    0),
  (26, 36, 0, 'x',      0, 'x',                'x',          0),
  (27, 64, 3, 'x',      0, 'Ka_OonaEmo',       'x',          0),
  (28, 78, 0, 'x',      0, 'x', 'RedHood'         ,          0),
  (29, 56, 0, 'x',      0, 'x', 'Robot'           ,          0),
  (30, 68, 0, 'Block2', 0, 'x',                'x',          0),
  (31, 52, 0, 'x',      0, 'x',                'x',          0),
  (32,  5, 0, 'x',      0, 'x', 'Nurse'           ,          0),
  (33, 66, 0, 'x',      0, 'x',                'x',          1),
  (34,  0, 0, 'x',      0, 'x',                'x',          0),
  (35,  0, 0, 'x',      0, 'x',                'x',          0),
  (36,  0, 0, 'x',      0, 'x', 'x'               ,          0),
  (37, 12, 0, 'x',      0, 'x',                'x',          0),
  (38, 26, 0, 'x',      0, 'x',                'Detective',  0),
  (39, 40, 0, 'x',      0, 'Brisklane',        'x',          0),
  (40, 62, 0, 'x',      0, 'x',                'x',          0),
  (41, 22, 5, 'x',      0, 'x', 'Pumpkin'         ,          0),
  (42, 18, 0, 'x',      0, 'x',                'x',          0),
  (43, 15, 0, 'Block3', 1, 'x',                'x',          0),
  (44, 31, 0, 'x',      0, 'x',                'Strawberry', 0),
  (45, 45, 0, 'x',      0, 'x',                'Moon',       0),
  (46, 57, 0, 'x',      0, 'x',                'Pirate',     0),
  (47, 47, 5, 'x',      0, 'x',                'x',          0),
  (48, 32, 0, 'x',      0, 'x',                'x',          0),
  (49,  7, 0, 'x',      0, 'Insta_Rufflin',    'Police',     0),
  (50, 24, 0, 'x',      0, 'x',                'King',       0),
  (51, 38, 0, 'x',      0, 'x',                'x',          0),
  (52, 48, 0, 'x',      0, 'x',                'x',          0),
  (53, 75, 0, 'x',      0, 'x', 'Princess'        ,          0),
  (54, 33, 3, 'x',      0, 'x',                'x',          0),
  (55, 50, 0, 'x',      0, 'x',                'Alien',      0),
  (56, 61, 0, 'x',      0, 'x',                'x',          0),
  (57, 60, 0, 'Block1', 0, 'x',                'x',          0),
  (58, 76, 0, 'x',      0, 'x',                'x',          0),
  (59, 30, 3, 'x',      0, 'x',                'Wizard',     0),
  (60, 23, 0, 'x',      0, 'Quillet_Store',    'x',          0),
  (61, 53, 0, 'x',      0, 'x',                'x',          0),
  (62, 27, 0, 'x',      0, 'x',                'Choco',      0),
  (63, 11, 0, 'x',      0, 'x',                'x',          0),
  (64, 59, 0, 'Block4', 1, 'x',                'x',          0),
  (65, 17, 0, 'x',      0, 'x',                'Rainy',      0),
  (66, 28, 0, 'x',      0, 'x',                'x',          1),
  (67, 73, 3, 'x',      0, 'x', 'x'                   ,      0),
  (68, 70, 0, 'x',      0, 'x',                'x',          0),
  (69,  0, 0, 'x',      0, 'Insta_Tovaroplay', 'x',          0),
  (70,  0, 0, 'x',      0, 'x', 'x'               ,          0),
  (71,  0, 0, 'x',      0, 'x',                'x',          0),
  (72, 51, 0, 'x',      0, 'x',                'Candy',      0),
  (73, 34, 5, 'Block3', 0, 'x',                'x',          0),
  (74, 44, 0, 'x',      0, 'x',                'Black',      0),
  (75, 43, 0, 'x',      0, 'x',                'Mint',       0),
  (76, 77, 0, 'x',      0, 'x',                'x',          0),
  (77, 74, 0, 'x',      0, 'x',                'Astro',      0),
  (78, 79, 0, 'x',      0, 'x',                'Star',       0),
  (79, 55, 0, 'x',      0, 'x',                'Saturn',     0);

-- The bonus stage and the "coming soon" node both follow the last of the chain. The save finds the next and
-- the last won stage by id, so a bonus stage that opened any earlier would draw Oona and the view off the road.
INSERT INTO NewStage (StageID, Usable) VALUES (80, 0);
UPDATE NewStage SET Parent = min(StageID - 1, 78), Bonus = StageID = 79;

UPDATE NewStage SET Lv = (SELECT Lv FROM GameState WHERE GameID = FixedGame) WHERE FixedGame != 0;
UPDATE NewStage SET Lv = 2 WHERE StageID BETWEEN 34 AND 36;
UPDATE NewStage SET Lv = 3 WHERE StageID BETWEEN 69 AND 71;

-- Players from before version code 4 keep the old road up to stage 70: it has no pools, and five tries
-- wherever tries are counted.
INSERT INTO Stage SELECT * FROM NewStage;
UPDATE Stage SET Retry = 5 WHERE Retry > 0;
WITH fixed (id, game) AS (VALUES (34, 54), (35, 63), (36, 69), (69, 3), (70, 29), (71, 72))
UPDATE Stage SET FixedGame = game FROM fixed WHERE StageID = id;
