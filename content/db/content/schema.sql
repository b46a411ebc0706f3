-- The content database. Rows are read in the order of idx, which is the order they were inserted in.
-- A text of 'x' means none. A RateCode is a running total of percents.
-- An old save takes over the stages and games whose DBCode is at least its own version code.

-- Stages

-- The current layout.
CREATE TABLE NewStage (
  idx INTEGER PRIMARY KEY,
  StageID INTEGER NOT NULL UNIQUE,
  DBCode INTEGER DEFAULT 5,
  Usable INTEGER DEFAULT 1,
  Parent INTEGER DEFAULT 0,     -- the stage that opens this one
  Bonus INTEGER DEFAULT 0,      -- 1 lies beside the main chain
  FixedGame INTEGER DEFAULT 0,  -- 0 binds a free game of Lv
  Retry INTEGER DEFAULT 0,      -- tries for each charge; 0 is no limit
  Lv INTEGER DEFAULT 1,
  ObjImg TEXT DEFAULT 'x',      -- under Sprites/MapObj
  Ads INTEGER DEFAULT 0,        -- 1 takes an ad or Catfood to open
  Gift TEXT DEFAULT 'x',
  Rescue TEXT DEFAULT 'x',      -- a cat's id, or 'o' for the game's IfCat
  Review INTEGER DEFAULT 0);

-- The old layout, which players from before version code 4 keep for their first stages.
CREATE TABLE Stage (
  idx INTEGER PRIMARY KEY,
  StageID INTEGER NOT NULL UNIQUE,
  DBCode INTEGER DEFAULT 5,
  Usable INTEGER DEFAULT 1,
  Parent INTEGER DEFAULT 0,
  Bonus INTEGER DEFAULT 0,
  FixedGame INTEGER DEFAULT 0,
  Retry INTEGER DEFAULT 0,
  Lv INTEGER DEFAULT 1,
  ObjImg TEXT DEFAULT 'x',
  Ads INTEGER DEFAULT 0,
  Gift TEXT DEFAULT 'x',
  Rescue TEXT DEFAULT 'x',
  Review INTEGER DEFAULT 0);

-- Games

CREATE TABLE GameState (
  idx INTEGER PRIMARY KEY,
  GameID INTEGER NOT NULL UNIQUE,
  DBCode INTEGER DEFAULT 5,
  Usable INTEGER DEFAULT 1,
  Lv INTEGER DEFAULT 1,
  Timer REAL DEFAULT 0,           -- seconds; 0 is no limit
  ObjTitle INTEGER DEFAULT 0,
  OnTitle INTEGER DEFAULT 1,      -- 0 lets the game cover the stage's title
  ActionLimit INTEGER DEFAULT 0,  -- 0 is no limit
  UseInven INTEGER DEFAULT 0,
  UseShake INTEGER DEFAULT 0,
  UsePad INTEGER DEFAULT 0,       -- 1 the first joypad, 2 the second
  UseZoom INTEGER DEFAULT 0,
  IfCat TEXT DEFAULT 'x',
  ObjSatan INTEGER DEFAULT 0);    -- 1 hides the Imp's icon

CREATE TABLE GameComment_Kr (
  idx INTEGER PRIMARY KEY, GameID INTEGER NOT NULL UNIQUE, Success TEXT DEFAULT 'x', Hint1 TEXT DEFAULT '',
  Hint2 TEXT DEFAULT '');

CREATE TABLE GameWrong_Kr (idx INTEGER PRIMARY KEY, GameID INTEGER NOT NULL, FailID TEXT NOT NULL, Fail TEXT NOT NULL);

-- The first challenge that a clear meets pays. A threshold below 0 is not set.
CREATE TABLE GameChallenge (
  idx INTEGER PRIMARY KEY, GameID INTEGER NOT NULL, Challenge INTEGER DEFAULT 1, BonusIQ INTEGER NOT NULL,
  BestTry INTEGER DEFAULT -1, BestTime INTEGER DEFAULT -1, BestAction INTEGER DEFAULT -1);

-- The talk before a game, and after its clear. CharID and Emotion pick a portrait from TalkChar.
CREATE TABLE TalkQuiz_kr (
  idx INTEGER PRIMARY KEY, GameID INTEGER NOT NULL, PageID INTEGER DEFAULT 1, CharID TEXT DEFAULT 'Oona',
  Emotion TEXT DEFAULT 'Idle', FlipImg INTEGER DEFAULT 0, RightPos INTEGER DEFAULT 0, Text TEXT NOT NULL);

CREATE TABLE TalkClear_kr (
  idx INTEGER PRIMARY KEY, GameID INTEGER NOT NULL, PageID INTEGER DEFAULT 1, CharID TEXT DEFAULT 'Oona',
  Emotion TEXT DEFAULT 'Idle', FlipImg INTEGER DEFAULT 0, RightPos INTEGER DEFAULT 0, Text TEXT NOT NULL);

CREATE TABLE TalkChar (
  idx INTEGER PRIMARY KEY, CharID TEXT NOT NULL, Emotion TEXT NOT NULL, ImgName TEXT NOT NULL,
  OffsetX INTEGER DEFAULT 0, OffsetY INTEGER DEFAULT 0, Width INTEGER NOT NULL, Height INTEGER NOT NULL);

CREATE TABLE LvToIQ (idx INTEGER PRIMARY KEY, Lv INTEGER NOT NULL, IQ INTEGER NOT NULL);
CREATE TABLE LvToCoin (idx INTEGER PRIMARY KEY, Lv INTEGER NOT NULL, Coin INTEGER NOT NULL);

-- Cats

CREATE TABLE Cat (
  idx INTEGER PRIMARY KEY,
  CatID TEXT NOT NULL UNIQUE,
  CatType TEXT DEFAULT 'Fixed',  -- or 'SP', which is drawn only once the player has reached all of:
  ThemeID TEXT DEFAULT 'x',
  Rare INTEGER DEFAULT 1,
  Draw INTEGER DEFAULT 1,
  Rescued INTEGER DEFAULT 0,     -- cats collected
  MoreIQ INTEGER DEFAULT 0,      -- IQ
  Failed INTEGER DEFAULT 0,      -- fails
  Challenges INTEGER DEFAULT 0,  -- challenges met
  ClearLv INTEGER DEFAULT 0,     -- the highest stage cleared
  DearExps INTEGER DEFAULT 0,    -- affection earned
  Spends INTEGER DEFAULT 0,      -- coins spent on poses
  MiniPlays INTEGER DEFAULT 0,   -- games of rock-paper-scissors
  MiniWins INTEGER DEFAULT 0);   -- rounds won there

-- The IdleID and the colour of each of a cat's five poses. It knows the first from the start.
CREATE TABLE CatIdleSlot (
  idx INTEGER PRIMARY KEY, CatID TEXT NOT NULL UNIQUE,
  Idle1 INTEGER DEFAULT 1, Color1 INTEGER DEFAULT 1, Idle2 INTEGER DEFAULT 2, Color2 INTEGER DEFAULT 1,
  Idle3 INTEGER DEFAULT 3, Color3 INTEGER DEFAULT 1, Idle4 INTEGER DEFAULT 4, Color4 INTEGER DEFAULT 1,
  Idle5 INTEGER DEFAULT 5, Color5 INTEGER DEFAULT 1);

CREATE TABLE CatImg (
  idx INTEGER PRIMARY KEY, CatID TEXT NOT NULL, Thumb TEXT, ThumbW INTEGER, ThumbH INTEGER,
  Rescue TEXT, RescueW INTEGER, RescueH INTEGER);

CREATE TABLE CatText_Kr (idx INTEGER PRIMARY KEY, CatID TEXT NOT NULL UNIQUE, Name TEXT NOT NULL, Comment TEXT NOT NULL);

-- A cat's poses, in the order of its slots.
CREATE TABLE CatIdle (
  idx INTEGER PRIMARY KEY, CatID TEXT NOT NULL, IdleID INTEGER NOT NULL, Color INTEGER DEFAULT 1,
  DearLv INTEGER DEFAULT 1, Cost INTEGER DEFAULT 0, PosX INTEGER DEFAULT 0, PosY INTEGER DEFAULT 0,
  Width INTEGER DEFAULT 0, Height INTEGER DEFAULT 0);

CREATE TABLE CatIdleText_Kr (idx INTEGER PRIMARY KEY, CatID TEXT NOT NULL, IdleID INTEGER NOT NULL, IdleName TEXT NOT NULL);

-- The cat that stands for each cat of a save below version code 5.
CREATE TABLE CatConvert (idx INTEGER PRIMARY KEY, CatID TEXT NOT NULL, ConvertID TEXT NOT NULL);

CREATE TABLE CatThemePrice (
  idx INTEGER PRIMARY KEY, ThemeID TEXT NOT NULL, NeedCat INTEGER NOT NULL, Item TEXT NOT NULL, EA INTEGER DEFAULT 1);

CREATE TABLE CatTheme_Kr (idx INTEGER PRIMARY KEY, ThemeID TEXT NOT NULL UNIQUE, Comment TEXT NOT NULL);

CREATE TABLE CatDearLimit (idx INTEGER PRIMARY KEY, DearLv INTEGER NOT NULL, Fixed INTEGER NOT NULL, Sp INTEGER NOT NULL);
CREATE TABLE CatDearRate (idx INTEGER PRIMARY KEY, DearExp INTEGER NOT NULL, RateCode INTEGER NOT NULL);

-- Bonus games

CREATE TABLE RPSResult (
  idx INTEGER PRIMARY KEY, ItemGroup TEXT NOT NULL, Item TEXT NOT NULL, EA INTEGER DEFAULT 1, RateCode INTEGER NOT NULL);

CREATE TABLE RPSWinRate (idx INTEGER PRIMARY KEY, Sequence INTEGER NOT NULL, Win INTEGER NOT NULL, WinRate INTEGER NOT NULL);
CREATE TABLE RPSGiftRate (idx INTEGER PRIMARY KEY, Win INTEGER NOT NULL, GiftRate INTEGER NOT NULL);

CREATE TABLE RouletteRate (
  idx INTEGER PRIMARY KEY, Lv INTEGER NOT NULL, SPCat INTEGER NOT NULL, CatfoodX2 INTEGER NOT NULL,
  CatfoodX1 INTEGER NOT NULL, IQX50 INTEGER NOT NULL, IQX10 INTEGER NOT NULL);

-- The shop and texts

CREATE TABLE ShopItem (
  idx INTEGER PRIMARY KEY, Extent TEXT DEFAULT 'Android', ID TEXT NOT NULL, Icon TEXT NOT NULL, Catfood INTEGER NOT NULL,
  Text_Kr TEXT NOT NULL);

CREATE TABLE UIText_Kr (idx INTEGER PRIMARY KEY, ID TEXT NOT NULL, Text TEXT);
CREATE INDEX UITextByID ON UIText_Kr (ID);

CREATE TABLE Push_Kr (
  idx INTEGER PRIMARY KEY, Usable INTEGER DEFAULT 1, ID INTEGER NOT NULL, MsgGroup TEXT NOT NULL, Text TEXT NOT NULL);
