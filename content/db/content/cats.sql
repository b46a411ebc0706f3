-- The collection: six themes of six cats. docs/cast.md says how each looks.

INSERT INTO CatTheme_Kr (ThemeID, Comment) VALUES
  ('Everyday', '우리 동네 고양이'),
  ('Jobs', '일하는 고양이'),
  ('Desserts', '달콤한 고양이'),
  ('Seasons', '사계절 고양이'),
  ('FairyTale', '동화 속 고양이'),
  ('Space', '우주 고양이');

-- A theme pays once the whole group of six is home, so that its header counts towards the six.
INSERT INTO CatThemePrice (ThemeID, NeedCat, Item, EA) VALUES
  ('Everyday', 6, 'Catfood', 10),
  ('Jobs', 6, 'Coin', 300),
  ('Desserts', 6, 'Catfood', 15),
  ('Seasons', 6, 'Coin', 400),
  ('FairyTale', 6, 'SPCat', 1),
  ('Space', 6, 'Coin', 600);

-- Fixed cats are rescued on the way; the rarer, the lighter in the draw.
INSERT INTO Cat (CatID, ThemeID, Rare, Draw) VALUES
  ('Cheese', 'Everyday', 1, 10),
  ('Grey', 'Everyday', 1, 10),
  ('Black', 'Everyday', 1, 10),
  ('White', 'Everyday', 1, 10),
  ('Calico', 'Everyday', 1, 10),
  ('Tuxedo', 'Everyday', 2, 6),
  ('Chef', 'Jobs', 1, 10),
  ('Farmer', 'Jobs', 1, 10),
  ('Police', 'Jobs', 2, 6),
  ('Nurse', 'Jobs', 2, 6),
  ('Painter', 'Jobs', 2, 6),
  ('Strawberry', 'Desserts', 1, 10),
  ('Pudding', 'Desserts', 1, 10),
  ('Choco', 'Desserts', 1, 10),
  ('Mint', 'Desserts', 2, 6),
  ('Donut', 'Desserts', 2, 6),
  ('Blossom', 'Seasons', 1, 10),
  ('Maple', 'Seasons', 1, 10),
  ('Sunny', 'Seasons', 2, 6),
  ('Snow', 'Seasons', 2, 6),
  ('Pumpkin', 'Seasons', 3, 3),
  ('RedHood', 'FairyTale', 2, 6),
  ('Pirate', 'FairyTale', 3, 3),
  ('Princess', 'FairyTale', 3, 3),
  ('Robot', 'Space', 3, 3),
  ('Star', 'Space', 3, 3),
  ('Moon', 'Space', 3, 3);

-- SP cats are won in the bonus games, each once its own condition is met.
INSERT INTO Cat (CatID, ThemeID, Rare, Draw, CatType,
                 Rescued, MoreIQ, Failed, Challenges, ClearLv, DearExps, Spends, MiniPlays, MiniWins) VALUES
  ('Rainy',     'Seasons',   3, 3, 'SP',  0,  0, 5, 0,  0,   0,   0, 0,  0),
  ('Detective', 'Jobs',      3, 3, 'SP',  0, 50, 0, 0,  0,   0,   0, 0,  0),
  ('Candy',     'Desserts',  3, 3, 'SP',  0,  0, 0, 0,  0,   0, 100, 0,  0),
  ('Fairy',     'FairyTale', 4, 2, 'SP',  0,  0, 0, 0,  0,  60,   0, 0,  0),
  ('Wizard',    'FairyTale', 4, 2, 'SP',  0,  0, 0, 5,  0,   0,   0, 0,  0),
  ('King',      'FairyTale', 4, 2, 'SP', 12,  0, 0, 0,  0,   0,   0, 0,  0),
  ('Alien',     'Space',     4, 2, 'SP',  0,  0, 0, 0,  0,   0,   0, 3,  0),
  ('Astro',     'Space',     4, 2, 'SP',  0,  0, 0, 0, 30,   0,   0, 0,  0),
  ('Saturn',    'Space',     4, 2, 'SP',  0,  0, 0, 0,  0,   0,   0, 0, 25);

INSERT INTO CatText_Kr (CatID, Name, Comment) VALUES
  ('Cheese', '치즈', '밥그릇 소리만 나면 어디서든 달려와요.'),
  ('Grey', '고등어', '이름은 고등어, 좋아하는 건 참치예요.'),
  ('Black', '까망', '불을 끄면 노란 눈만 동동 떠다녀요.'),
  ('White', '솜이', '몰래 다가가고 싶은데 방울이 자꾸 울려요.'),
  ('Calico', '삼색이', '색을 하나만 고를 수가 없었대요.'),
  ('Tuxedo', '신사', '컵을 떨어뜨릴 때도 예의를 갖춰요.'),
  ('Chef', '냥셰프', '간을 보다 보면 생선이 사라져 있어요.'),
  ('Farmer', '보리', '캣닢 농사는 해마다 수확 전에 끝나요.'),
  ('Police', '냥순경', '수상한 상자는 직접 들어가서 조사해요.'),
  ('Nurse', '호호', '아픈 곳엔 꾹꾹이 세 번을 처방해요.'),
  ('Painter', '물감이', '온 집 안의 발자국이 모두 작품이래요.'),
  ('Detective', '냥탐정', '사라진 간식을 쫓고 있어요. 입가에 부스러기를 묻히고요.'),
  ('Strawberry', '딸기', '칭찬을 들으면 더 빨갛게 익어요.'),
  ('Pudding', '푸딩', '걸을 때마다 뱃살이 탱글탱글 흔들려요.'),
  ('Choco', '초코', '따뜻한 무릎 위에선 사르르 녹아 버려요.'),
  ('Mint', '민초', '머리 위 아이스크림은 일부러 올린 거래요.'),
  ('Donut', '도넛', '구멍만 보면 머리부터 넣고 봐요.'),
  ('Candy', '사탕', '바스락 소리가 나면 눈이 반짝여요.'),
  ('Blossom', '벚꽃', '떨어지는 꽃잎을 쫓다 보면 봄이 다 가요.'),
  ('Rainy', '보슬이', '비 구경은 좋지만 젖는 건 질색이에요.'),
  ('Sunny', '쨍쨍이', '볕 드는 창가라면 어디든 휴양지예요.'),
  ('Maple', '단풍', '낙엽 더미에 숨어도 꼬리는 늘 보여요.'),
  ('Pumpkin', '호박', '간식을 줘도 장난은 칠 거예요.'),
  ('Snow', '눈송이', '첫눈은 이불 속에서 보는 게 제일이래요.'),
  ('RedHood', '빨강이', '할머니께 드릴 간식이 자꾸 가벼워져요.'),
  ('Pirate', '냥선장', '일곱 바다를 누볐지만 목욕은 무서워요.'),
  ('Princess', '공주', '방석 스무 장 밑의 사료 한 알도 알아채요.'),
  ('Fairy', '초롱이', '잃어버린 머리끈을 소파 밑에 모아 둬요.'),
  ('Wizard', '수리수리', '눈만 깜빡이면 집사가 간식을 꺼내요.'),
  ('King', '냥대왕', '가장 높은 곳이 곧 왕좌예요. 주로 냉장고 위죠.'),
  ('Robot', '삐리', '충전은 하루 열여섯 시간이면 충분해요.'),
  ('Star', '별이', '새벽 세 시면 별똥별처럼 거실을 달려요.'),
  ('Moon', '달이', '밥 먹기 전엔 초승달, 먹고 나면 보름달.'),
  ('Alien', '뿅뿅', '지구를 정복하러 왔다가 상자에 정착했어요.'),
  ('Astro', '둥실이', '달에 첫 젤리 자국을 남긴 고양이예요.'),
  ('Saturn', '토성이', '자기 꼬리 둘레를 매일 백 바퀴씩 돌아요.');

INSERT INTO CatImg (CatID, Thumb, ThumbW, ThumbH, Rescue, RescueW, RescueH)
SELECT CatID, lower(CatID), 400, 400, lower(CatID) || '_rescue', 640, 640 FROM Cat ORDER BY idx;

-- The build adds CatIdleSlot, CatIdle and CatIdleText_Kr: see tools/assets/pictures/home_cats.py.

-- Saves below version code 5 numbered their twelve cats.
INSERT INTO CatConvert (CatID, ConvertID) VALUES
  ('Cat1', 'Cheese'), ('Cat2', 'Grey'), ('Cat3', 'Black'), ('Cat4', 'White'), ('Cat5', 'Calico'), ('Cat6', 'Tuxedo'),
  ('Cat7', 'Chef'), ('Cat8', 'Farmer'), ('Cat9', 'Strawberry'), ('Cat10', 'Pudding'), ('Cat11', 'Blossom'),
  ('Cat12', 'Maple');
