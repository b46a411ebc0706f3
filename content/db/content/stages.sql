-- The map has a node for each of the stages 1 to 80 (tools/assets/pictures/_map_table.py). The bonus
-- stage 79 and the "coming soon" node 80 both follow stage 78: the save finds the next and the last won
-- stage by id, so a bonus stage that opened any earlier would draw Oona and the view away from the road.
INSERT INTO NewStage (StageID, Parent, Usable, FixedGame, Retry, Lv, ObjImg, Ads, Gift, Rescue, Review) VALUES
  (1, 0, 1,  1, 0, 1, 'x',      0, 'x',          'o',      0),
  (2, 1, 1,  8, 0, 1, 'x',      0, 'x',          'x',      0),
  (3, 2, 1, 10, 3, 1, 'Block1', 0, 'x',          'Calico', 0),
  (4, 3, 1, 13, 0, 1, 'x',      0, 'Insta_Oona', 'o',      0),
  (5, 4, 1, 14, 0, 1, 'Block4', 1, 'x',          'o',      1),
  (6, 5, 1, 37, 3, 1, 'x',      0, 'x',          'x',      0),
  (7, 6, 0,  0, 0, 1, 'Block3', 0, 'x',          'x',      0);

WITH RECURSIVE waiting (id) AS (SELECT 8 UNION ALL SELECT id + 1 FROM waiting WHERE id < 80)
INSERT INTO NewStage (StageID, Parent, Usable, Bonus) SELECT id, min(id - 1, 78), 0, id = 79 FROM waiting;

-- Players from before version code 4 walk the same road.
INSERT INTO Stage SELECT * FROM NewStage;
