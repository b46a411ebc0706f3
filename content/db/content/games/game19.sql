INSERT INTO GameState (GameID, Lv) VALUES (19, 2);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (19, '고양이는 재촉하면 안 움직여요.', '마지막 고양이가 무슨 생각을 하는지 보세요.',
   '모래시계를 눌러 뒤집은 다음, 고양이를 모두 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (19, 'NeedTime', '생선이 가시만 남았어요.' || char(10) || '시간이 더 있었다면…');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (19, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (19, 'Imp', 'Laugh', 1, '배고픈 고양이들을 불렀지.' || char(10) || '모래가 다 떨어지면 생선은 끝이야!'),
  (19, 'Oona', 'Surprised', 0, '내 저녁!' || char(10) || '콕콕 눌러서 한 마리도 남김없이 내보내자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (19, 'Oona', 'Cheer', 0, '시간을 넉넉히 주니까 알아서 가네!'),
  (19, 'Imp', 'Sad', 1, '나도 한 입 얻어먹으려고 했는데…');
