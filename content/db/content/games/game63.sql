INSERT INTO GameState (GameID, Lv) VALUES (63, 2);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (63, '곰은 꿀만 있으면 돼요.', '곰이 킁킁대는 건 도시락 냄새 때문이 아니에요.', '아이스크림 위의 벌집을 떼어 화면 위쪽으로 아주 멀리 끌고 가세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (63, 'DontEat', '입맛만 돋웠네요. 아이스크림까지 꿀꺽!');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (63, 1, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (63, 'Imp', 'Laugh', 1, '소풍에 곰을 초대했지!' || char(10) || '먹을 걸 주면 갈지도?'),
  (63, 'Oona', 'Scared', 0, '아이스크림을 뺏기기 전에' || char(10) || '곰을 멀리 보내야 해!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (63, 'Oona', 'Happy', 0, '벌집은 곰에게,' || char(10) || '아이스크림은 친구에게!'),
  (63, 'Imp', 'Sad', 1, '내 몫은 없어?');
